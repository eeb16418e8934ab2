#!/usr/bin/env bash
# Journeys through the real program in a real X window, as a person makes
# them: a private Xvfb display with openbox as window manager, a fresh home
# and XDG folders, a recording xdg-open first on PATH, keys and clicks from
# xdotool, and every check made from outside the program: window names and
# map states from the X server, the settings file on disk, the addresses
# handed to xdg-open, the process's exit status, and the shown texts read
# back by tesseract from screenshots.
#
#   run_e2e.sh <program> [<folder for screenshots>]
#
# With E2E_LANGUAGE (a catalogue's language, "de"), E2E_LOCALE (the locale
# the program starts under, "de_DE.UTF-8") and E2E_TRANSLATE (the
# orv_translate_helper that prints a text in that language) it makes only the
# language journey, reading the screen with tesseract's data for E2E_OCR_LANG
# (default "deu").
#
# Prints one PASS or FAIL line per journey and "N passed, M failed" at the
# end; exits 0 only when every journey passed. E2E_KEEP=1 keeps the work
# folder (logs, OCR images) for a look after a failure.

set -uo pipefail

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
    echo "usage: run_e2e.sh <program> [<folder for screenshots>]" >&2
    exit 2
fi
PROGRAM=$(readlink -f "$1")
SHOTS=$(mkdir -p "${2:-$PWD/e2e-shots}" && cd "${2:-$PWD/e2e-shots}" && pwd)
rm -f "$SHOTS"/*.png

for tool in Xvfb openbox xdotool xwininfo xprop import convert identify tesseract iconv timeout; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed (scripts/setup-deps.sh installs it)" >&2
        exit 2
    fi
done

readonly CAPTION='Orv Vestral Number  v1.95'
readonly CAPTION_RE='^Orv Vestral Number  v1\.95$'
readonly BOX_TITLE='Orv Vestral Number'
readonly BOX_RE='^Orv Vestral Number$'
readonly MAIN_SITE='http://www.orvforum.example'
readonly HELP_SITE='http://help.orvforum.example'

# Client areas of the designs, in pixels (15 twips make one pixel).
readonly INPUT_CLIENT_HEIGHT=223   # 3345 twips, below the menu bar
readonly RESULT_SIZE='428x342'     # 6420 x 5130 twips

WORK=$(mktemp -d "${TMPDIR:-/tmp}/orv-e2e.XXXXXX")
LINKS="$WORK/links.log"
CONF="$WORK/config/orv-vestral-number/orv-vestral-number.conf"
XVFB_PID=""
WM_PID=""
PROGRAM_PID=""
OTHER_PIDS=()

cleanup() {
    local pid
    for pid in $PROGRAM_PID "${OTHER_PIDS[@]}" $WM_PID $XVFB_PID; do
        kill -9 "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    if [ "${E2E_KEEP:-0}" = 1 ]; then
        echo "work folder kept: $WORK"
    else
        rm -rf "$WORK"
    fi
}
trap cleanup EXIT
trap 'echo "interrupted"; exit 130' INT TERM

# --- the private desktop ----------------------------------------------------

mkdir -p "$WORK/home" "$WORK/config" "$WORK/data" "$WORK/runtime" "$WORK/bin" "$WORK/ocr"
chmod 0700 "$WORK/runtime"
: >"$LINKS"

# The desktop's URL opener, recording instead of opening: one line per
# argument.
cat >"$WORK/bin/xdg-open" <<EOF
#!/bin/sh
for argument in "\$@"; do printf '%s\n' "\$argument" >>"$LINKS"; done
EOF
chmod +x "$WORK/bin/xdg-open"

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
if [ ! -s "$WORK/display" ]; then
    echo "FAIL: Xvfb did not start" >&2
    cat "$WORK/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$WORK/display")"
# Wide enough for the exit screen at twice the scale (1482 pixels).
readonly SCREEN_WIDTH=1920 SCREEN_HEIGHT=1200

HOME="$WORK/home" openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "FAIL: openbox did not take the display" >&2
    exit 1
fi

# --- helpers ----------------------------------------------------------------

OCR_LANG=eng
[ -n "${E2E_LANGUAGE:-}" ] && OCR_LANG=${E2E_OCR_LANG:-deu}
JOURNEY_OK=1
PASSED=0
FAILED=0
SHOT_NUMBER=0

fail() {
    echo "    FAIL: $*"
    JOURNEY_OK=0
}

note() {
    echo "    $*"
}

# Starts a copy of the program in the private environment: nothing of the
# caller's environment reaches it, so BROWSER and DEFAULT_BROWSER are unset
# and the recording xdg-open is the only opener on PATH.
start_program() {
    env -i PATH="$WORK/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" HOME="$WORK/home" \
        XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/runtime" \
        LANG="${E2E_LOCALE:-en_US.UTF-8}" QT_QPA_PLATFORM=xcb "$@" "$PROGRAM" >>"$WORK/program.log" 2>&1 &
    STARTED_PID=$!
}

# Prints the id of the first visible window whose name matches; fails after
# the timeout (seconds).
wait_window() {
    local pattern=$1 seconds=${2:-15} id
    id=$(timeout "$seconds" xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null | head -n1)
    [ -n "$id" ] && echo "$id"
}

visible_windows() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Waits until the window is unmapped or destroyed.
wait_gone() {
    local id=$1 seconds=${2:-10}
    timeout "$seconds" bash -c "while xwininfo -id $id 2>/dev/null | grep -q 'Map State: IsViewable'; do sleep 0.1; done"
}

wait_process_end() {
    local pid=$1 seconds=${2:-10}
    timeout "$seconds" bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done"
}

# Absolute left, top, width and height of a window's client area.
geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2}
        END {print x, y, w, h}'
}

window_size() {
    local g
    read -r -a g <<<"$(geometry "$1")"
    echo "${g[2]}x${g[3]}"
}

# The height of the input window's menu bar: the window less its client area.
menu_height() {
    local g
    read -r -a g <<<"$(geometry "$1")"
    echo $((g[3] - INPUT_CLIENT_HEIGHT))
}

shot() {
    local id=$1 name=$2
    SHOT_NUMBER=$((SHOT_NUMBER + 1))
    LAST_SHOT=$(printf '%s/%02d-%s.png' "$SHOTS" "$SHOT_NUMBER" "$name")
    import -window "$id" "$LAST_SHOT" 2>/dev/null || fail "no screenshot of window $id ($name)"
}

# ocr <image> [<crop WxH+X+Y>] [<page segmentation mode>]: the text in the
# image (or a part of it), enlarged four times in grey for tesseract.
ocr() {
    local image=$1 crop=${2:-} mode=${3:-6} out
    out="$WORK/ocr/$(basename "$image" .png)-${crop:-all}.png"
    if [ -n "$crop" ]; then
        convert "$image" -crop "$crop" +repage -resize 400% -colorspace Gray -normalize "$out"
    else
        convert "$image" -resize 300% -colorspace Gray -normalize "$out"
    fi
    timeout 30 tesseract "$out" stdout -l "$OCR_LANG" --psm "$mode" 2>/dev/null | tr -s ' '
}

# shows_text <what> <expected> <read>: the text read from the screen holds the
# expected text. In another language OCR misreads a letter now and then, so
# there it must hold at least four in five of the expected text's words of
# four letters or more, each whole or short of its first or last letter.
shows_text() {
    local what=$1 expected=$2 read=$3 word total=0 found=0
    if [ -z "${E2E_LANGUAGE:-}" ]; then
        [[ "$read" == *"$expected"* ]] || { fail "$what reads [$read], expected [$expected]"; return 1; }
        return 0
    fi
    for word in $(LC_ALL=C tr -c 'A-Za-z0-9\200-\377' ' ' <<<"$expected"); do
        [ ${#word} -ge 4 ] || continue
        total=$((total + 1))
        # A letter misread at a word's edge (the first one next to a frame's
        # border) still counts.
        if grep -qiF -e "$word" -e "${word:1}" -e "${word:0:-1}" <<<"$read"; then
            found=$((found + 1))
        fi
    done
    if [ "$total" -eq 0 ] || [ $((found * 5)) -lt $((total * 4)) ]; then
        fail "$what reads [$read], expected [$expected] ($found of $total words)"
        return 1
    fi
}

# A point of a window given in twips of its design, plus a pixel offset for
# the menu bar.
click_twips() {
    local id=$1 x=$2 y=$3 dy=${4:-0}
    xdotool mousemove --window "$id" $(((x + 7) / 15)) $(((y + 7) / 15 + dy)) click 1
    sleep 0.2
}

activate() {
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus "$1" 2>/dev/null
    sleep 0.2
}

keys() {
    xdotool key --delay 30 "$@"
    sleep 0.15
}

type_text() {
    xdotool type --delay 40 "$1"
    sleep 0.15
}

link_count() {
    wc -l <"$LINKS"
}

# collect_links <command...>: runs the command and sets NEW_LINKS to the
# addresses the recording opener was handed meanwhile, one a line; fails when
# none arrives within 5 s.
collect_links() {
    local before
    before=$(link_count)
    "$@"
    if ! timeout 5 bash -c "while [ \$(wc -l <'$LINKS') -le $before ]; do sleep 0.1; done"; then
        NEW_LINKS=""
        return 1
    fi
    sleep 0.6 # a second, unwanted address would arrive by now
    NEW_LINKS=$(tail -n +"$((before + 1))" "$LINKS")
}

# expect_link <expected address> <what> <command...>: runs the command and
# checks that the recording opener was handed exactly that one address.
expect_link() {
    local expected=$1 what=$2
    shift 2
    if ! collect_links "$@"; then
        fail "$what: no address reached xdg-open (expected $expected)"
        return 1
    fi
    if [ "$NEW_LINKS" != "$expected" ]; then
        fail "$what: xdg-open got [$NEW_LINKS], expected exactly [$expected]"
        return 1
    fi
    note "$what -> $NEW_LINKS"
}

# Percent-decoding of one query value.
url_decode() {
    local value=${1//+/ }
    printf '%b' "${value//%/\\x}"
}

# The settings scrambler, on Latin-1 codes: each code plus 85.
scramble() {
    local text=$1 i code
    for ((i = 0; i < ${#text}; i++)); do
        printf -v code '%d' "'${text:i:1}"
        printf "\\x$(printf '%02x' $((code + 85)))"
    done
}

# The stored key as the INI file writes it: the scrambled Latin-1 codes,
# percent-escaped.
scrambled_key_in_file() {
    local text=$1 i code
    for ((i = 0; i < ${#text}; i++)); do
        printf -v code '%d' "'${text:i:1}"
        printf '%%%02X' $((code + 85))
    done
}

# The stored value as the INI file writes it: UTF-8 of the scrambled codes.
scrambled_value_in_file() {
    scramble "$1" | iconv -f LATIN1 -t UTF-8
}

# The plain text of a value as the INI file holds it.
unscramble_value_in_file() {
    local code out=""
    for code in $(printf '%s' "$1" | iconv -f UTF-8 -t LATIN1 | od -An -tu1); do
        out+=$(printf "\\x$(printf '%02x' $((code - 85)))")
    done
    printf '%s' "$out"
}

# The date as the program writes it, in any locale: the ISO form.
stored_date() {
    date -d "$1" +%Y-%m-%d
}

# The date as earlier versions wrote it under en_US, which is still read: the
# short format with the year widened to four digits.
us_date() {
    date -d "$1" +%-m/%-d/%Y
}

input_window() {
    wait_window "$CAPTION_RE" "${1:-15}"
}

# Makes sure a copy runs with its input window on screen, starting one if
# an earlier journey left none, and sets INPUT and MENU.
ensure_running() {
    if [ -z "$PROGRAM_PID" ] || ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        start_program
        PROGRAM_PID=$STARTED_PID
    fi
    INPUT=$(input_window) || { fail "no input window '$CAPTION'"; return 1; }
    MENU=$(menu_height "$INPUT")
}

stop_program() {
    if [ -n "$PROGRAM_PID" ]; then
        kill -9 "$PROGRAM_PID" 2>/dev/null
        wait "$PROGRAM_PID" 2>/dev/null
        PROGRAM_PID=""
    fi
}

# Input window controls, centre points in twips (frame offsets added).
readonly FIRST_NAME_X=1122 FIRST_NAME_Y=1342   # fraName 80,720 + 90,450,1905,345
readonly LAST_NAME_X=5247 LAST_NAME_Y=1342     # fraName 80,720 + 4200,450,1935,345
readonly NEXT_X=5142 NEXT_Y=1927               # + fraBirthDay 120,840 + 3960,210,1965,315
readonly INPUT_SLOGAN_X=3190 INPUT_SLOGAN_Y=300  # Frame2 80,0 + Label61 50,140 (clipped at 615)
readonly INPUT_OFFER_X=3192 INPUT_OFFER_Y=2867   # fraFullBrand 80,2400 + 120,160,5985,615
# Result window.
readonly RESULT_SLOGAN_X=3240 RESULT_SLOGAN_Y=300
readonly RESULT_OFFER_X=3172 RESULT_OFFER_Y=4667
readonly BACK_X=5797 BACK_Y=3967
readonly RESULT_TEXT_CROP='400x197+4+46'       # txtDisplay less its scroll bar

# Reads the input window's five entries: first, last, month, day, year. The
# crops leave out the boxes' borders, which tesseract reads as letters.
read_entries() {
    local image=$1 dy=$2
    local y=$((78 + dy + 3)) ly=$((118 + dy + 3))
    ENTRY_FIRST=$(ocr "$image" "121x17+14+$y" 7)
    ENTRY_LAST=$(ocr "$image" "121x17+291+$y" 7)
    ENTRY_MONTH=$(ocr "$image" "70x15+24+$ly" 7)
    ENTRY_DAY=$(ocr "$image" "34x15+134+$ly" 7)
    ENTRY_YEAR=$(ocr "$image" "40x15+203+$ly" 7)
}

# Clicks Next and waits for the result window; sets RESULT.
next_to_result() {
    click_twips "$INPUT" $NEXT_X $NEXT_Y "$MENU"
    RESULT=$(wait_window "$CAPTION_RE" 10) || { fail "no window after Next"; return 1; }
    if [ "$RESULT" = "$INPUT" ]; then
        # The input window may still be on its way out.
        wait_gone "$INPUT" 5
        RESULT=$(wait_window "$CAPTION_RE" 5)
    fi
    if [ "$RESULT" = "$INPUT" ] || [ -z "$RESULT" ]; then
        fail "Next showed no result window"
        return 1
    fi
    is_viewable "$INPUT" && fail "the input window stays on screen beside the result window"
    [ "$(window_size "$RESULT")" = "$RESULT_SIZE" ] ||
        fail "the result window is $(window_size "$RESULT"), not $RESULT_SIZE"
    sleep 0.3
    return 0
}

back_to_input() {
    click_twips "$RESULT" $BACK_X $BACK_Y
    wait_gone "$RESULT" 5 || { fail "Back left the result window on screen"; return 1; }
    INPUT=$(input_window 5) || { fail "Back did not bring the input window back"; return 1; }
    MENU=$(menu_height "$INPUT")
    sleep 0.3
}

# Fills the entry through the keyboard: month, day and year as positions in
# their lists (0 is the first entry).
set_date() {
    local month=$1 day=$2 year=$3
    activate "$INPUT"
    click_twips "$INPUT" $LAST_NAME_X $LAST_NAME_Y "$MENU"
    keys Tab Home
    [ "$month" -gt 0 ] && xdotool key --delay 20 --repeat "$month" Down
    keys Tab Home
    [ "$day" -gt 0 ] && xdotool key --delay 20 --repeat "$day" Down
    keys Tab Home
    [ "$year" -gt 0 ] && xdotool key --delay 20 --repeat "$year" Down
    sleep 0.3
}

# Waits for a message box, checks its title and text, screenshots it and
# dismisses it with Enter.
expect_box() {
    local expected=$1 name=$2 box title text width height
    box=$(wait_window "$BOX_RE" 10) || { fail "no message box '$expected'"; return 1; }
    title=$(xdotool getwindowname "$box")
    [ "$title" = "$BOX_TITLE" ] || fail "message box title is '$title', not '$BOX_TITLE'"
    sleep 0.3
    shot "$box" "$name"
    # The text stands right of the icon, the buttons along the bottom.
    text=$(ocr "$LAST_SHOT" "+50+0" | tr '\n' ' ' | tr -s ' ')
    read -r width height < <(identify -format '%w %h' "$LAST_SHOT")
    BOX_BUTTONS=$(ocr "$LAST_SHOT" "${width}x34+0+$((height - 34))" | tr '\n' ' ')
    BOX_TEXT=$text
    shows_text "message box" "$expected" "$text" && note "message box '$title': $expected"
    activate "$box"
    keys Return
    wait_gone "$box" 5 || { fail "Enter did not dismiss the message box"; return 1; }
}

# --- journeys ---------------------------------------------------------------

journey_1_first_start() {
    local g cx cy key value entries
    [ -e "$CONF" ] && fail "a settings file exists before the first start"
    start_program
    PROGRAM_PID=$STARTED_PID
    INPUT=$(input_window) || { fail "no input window '$CAPTION' within 15 s"; return 1; }
    MENU=$(menu_height "$INPUT")
    sleep 0.5
    [ -z "$(visible_windows "$BOX_RE")" ] || fail "a message box shows on the first start"
    shot "$INPUT" input-first-start

    read -r -a g <<<"$(geometry "$INPUT")"
    cx=$((g[0] + g[2] / 2))
    cy=$((g[1] + g[3] / 2))
    # The frame's title bar pushes the client area down by its height.
    if [ $((cx - SCREEN_WIDTH / 2)) -lt -8 ] || [ $((cx - SCREEN_WIDTH / 2)) -gt 8 ] ||
        [ $((cy - SCREEN_HEIGHT / 2)) -lt -8 ] || [ $((cy - SCREEN_HEIGHT / 2)) -gt 40 ]; then
        fail "the input window is not centred: client ${g[2]}x${g[3]} at ${g[0]},${g[1]}"
    else
        note "input window ${g[2]}x${g[3]} at ${g[0]},${g[1]}: centred on ${SCREEN_WIDTH}x${SCREEN_HEIGHT}"
    fi

    if [ ! -f "$CONF" ]; then
        fail "no settings file $CONF"
        return 1
    fi
    entries=$(grep -c '=' "$CONF")
    key=$(sed -n 's/=.*//p' "$CONF")
    value=$(sed -n 's/^[^=]*=//p' "$CONF")
    grep -qx '\[Settings\]' "$CONF" || fail "no [Settings] section in the settings file"
    [ "$entries" -eq 1 ] || fail "the settings file holds $entries entries, not one"
    grep -qi 'duration' "$CONF" && fail "the plain word Duration stands in the settings file"
    [ "$key" = "$(scrambled_key_in_file Duration)" ] ||
        fail "stored key '$key' is not the scrambled 'Duration' ($(scrambled_key_in_file Duration))"
    [ "$(unscramble_value_in_file "$value")" = "$(stored_date today)" ] ||
        fail "stored value unscrambles to '$(unscramble_value_in_file "$value")', not today '$(stored_date today)'"
    note "settings: $key = scrambled '$(unscramble_value_in_file "$value")'"
}

journey_2_john() {
    ensure_running || return 1
    activate "$INPUT"
    click_twips "$INPUT" $FIRST_NAME_X $FIRST_NAME_Y "$MENU"
    type_text john
    click_twips "$INPUT" $LAST_NAME_X $LAST_NAME_Y "$MENU"
    type_text smith
    set_date 0 14 0
    shot "$INPUT" input-john
    read_entries "$LAST_SHOT" "$MENU"
    [ "$ENTRY_FIRST" = JOHN ] || fail "typed john, the first name box shows '$ENTRY_FIRST'"
    [ "$ENTRY_DAY" = 15 ] || fail "the day list shows '$ENTRY_DAY', not 15"
    note "entry: $ENTRY_FIRST $ENTRY_LAST, $ENTRY_MONTH $ENTRY_DAY $ENTRY_YEAR"

    next_to_result || return 1
    shot "$RESULT" result-john
    RESULT_TEXT=$(ocr "$LAST_SHOT" "$RESULT_TEXT_CROP" | tr '\n' ' ')
    [[ "$RESULT_TEXT" == *"Your Vestral Number is: 8 "* ]] || fail "the result does not read 'Your Vestral Number is: 8': [$RESULT_TEXT]"
    [[ "$RESULT_TEXT" == *"The Vestral Number reveals your particular way of thinking."* ]] ||
        fail "the introduction is missing: [$RESULT_TEXT]"
    [[ "$RESULT_TEXT" == *"You have a quick mind always look for big picture."* ]] ||
        fail "the reading for 8 is missing: [$RESULT_TEXT]"
    note "result: ${RESULT_TEXT:0:80}..."
}

# Ctrl+S in the result window left open by journey 2, a file name typed into
# the real save dialog (Qt's own under openbox): the chosen type's extension
# is added and the file holds the reading, byte for byte.
journey_2b_keep_reading() {
    local documents="$WORK/home/Documents" dialog saved expected
    if [ -z "${RESULT:-}" ] || ! is_viewable "$RESULT"; then
        fail "no result window from journey 2 to save from"
        return 1
    fi
    mkdir -p "$documents"
    saved="$documents/kept reading.txt"
    activate "$RESULT"
    keys ctrl+s
    dialog=$(wait_window '^Save Reading As$' 10) || { fail "Ctrl+S opened no 'Save Reading As' dialog"; return 1; }
    activate "$dialog"
    # The name box has the focus, holding the suggested name.
    timeout 5 bash -c "until xdotool getactivewindow 2>/dev/null | grep -qx '$dialog'; do sleep 0.1; done"
    sleep 0.5
    shot "$dialog" save-dialog
    keys ctrl+a
    type_text "kept reading"
    keys Return
    timeout 10 bash -c "until [ -s '$saved' ]; do sleep 0.1; done" || { fail "no file '$saved' after Return"; return 1; }
    wait_gone "$dialog" 5 || fail "the save dialog stays on screen"
    is_viewable "$RESULT" || fail "the result window left the screen after saving"

    expected=$(printf '%s\n\n%s\n%s\n\n%s\n\n%s\n\n%s\nx' "Orv Vestral Number" "JOHN SMITH" \
        "Monday, January 15, 1900" "Your Vestral Number is: 8" \
        "The Vestral Number reveals your particular way of thinking. This number describes your logical ability and the lays a map of the way your mind works." \
        "You have a quick mind always look for big picture. You avoid irrelevant details and leave those matters for others to tackle. You understand things quickly and easily, often becoming frustrated with those who cannot see what you see. You may be impatient an irrational at times but take care of yourself very well. You are a visionary and full of ideas.")
    if [ "$(cat "$saved"; printf x)" = "$expected" ]; then
        note "saved $(wc -c <"$saved") bytes to '$saved': the reading, byte for byte"
    else
        fail "'$saved' differs from the reading: $(diff <(printf '%s' "${expected%x}") "$saved" | head -n 6 | tr '\n' ' ')"
    fi
    [ "$(ls -A "$documents" | wc -l)" -eq 1 ] || fail "the documents folder holds more than the saved file: $(ls -A "$documents")"
}

journey_3_back_and_again() {
    local headers
    if [ -z "${RESULT:-}" ] || ! is_viewable "$RESULT"; then
        fail "no result window from journey 2 to go back from"
        return 1
    fi
    back_to_input || return 1
    shot "$INPUT" input-after-back
    read_entries "$LAST_SHOT" "$MENU"
    [ "$ENTRY_FIRST $ENTRY_LAST $ENTRY_MONTH $ENTRY_DAY $ENTRY_YEAR" = "JOHN SMITH January 15 1900" ] ||
        fail "after Back the entry reads '$ENTRY_FIRST $ENTRY_LAST $ENTRY_MONTH $ENTRY_DAY $ENTRY_YEAR'"
    note "after Back: $ENTRY_FIRST $ENTRY_LAST, $ENTRY_MONTH $ENTRY_DAY $ENTRY_YEAR"

    activate "$INPUT"
    click_twips "$INPUT" $FIRST_NAME_X $FIRST_NAME_Y "$MENU"
    keys ctrl+a
    type_text anna
    next_to_result || return 1
    shot "$RESULT" result-anna
    RESULT_TEXT=$(ocr "$LAST_SHOT" "$RESULT_TEXT_CROP" | tr '\n' ' ')
    headers=$(grep -o 'Your Vestral Number is' <<<"$RESULT_TEXT" | wc -l)
    [[ "$RESULT_TEXT" == *"Your Vestral Number is: 9 "* ]] || fail "ANNA on the 15th does not read 9: [$RESULT_TEXT]"
    [[ "$RESULT_TEXT" == *"You want this world to be a place where equality"* ]] ||
        fail "the reading for 9 is missing: [$RESULT_TEXT]"
    [[ "$RESULT_TEXT" == *"quick mind"* ]] && fail "the earlier result (8) still shows: [$RESULT_TEXT]"
    [ "$headers" -eq 1 ] || fail "the text box shows $headers results"
    note "second result: ${RESULT_TEXT:0:60}..."
    back_to_input
}

# Picks a date (list positions from 0), presses Next and expects the
# refusal: the message box, no new window, the input window still there.
refuse_date() {
    local month=$1 day=$2 year=$3 name=$4 message=$5 box=$6 result_windows
    set_date "$month" "$day" "$year"
    shot "$INPUT" "$name"
    read_entries "$LAST_SHOT" "$MENU"
    note "entry: $ENTRY_MONTH $ENTRY_DAY $ENTRY_YEAR"
    click_twips "$INPUT" $NEXT_X $NEXT_Y "$MENU"
    expect_box "$message" "$box"
    result_windows=$(visible_windows "$CAPTION_RE" | grep -vx "$INPUT")
    [ -z "$result_windows" ] || fail "a refused date still opened a window"
    is_viewable "$INPUT" || fail "the input window left the screen after the refusal"
}

journey_4_refused_dates() {
    ensure_running || return 1
    # 29 February 1901: the year has no such day.
    refuse_date 1 28 1 input-29-february-1901 'Please Enter Correct Date Or Month!' box-february
    # 31 April: a month of 30 days.
    refuse_date 3 30 100 input-31-april 'Please Enter Correct Date Or Month !' box-april
}

# tr_text <context> <English text> [<%1>]: the text in the journey's language.
tr_text() {
    "$E2E_TRANSLATE" "$E2E_LANGUAGE" "$@"
}

# The access key of a menu text: the letter after its single "&", in lower case.
access_key() {
    local text=${1//&&/}
    text=${text#*&}
    printf '%s' "${text:0:1}" | tr '[:upper:]' '[:lower:]'
}

# One journey in another language: the entry frame, a refused entry, Next
# with the reading, Back, and the exit screen reached through the translated
# access keys.
journey_language() {
    local lang=$E2E_LANGUAGE text expected reading file_key exit_key exit_screen
    [ -x "${E2E_TRANSLATE:-}" ] || { fail "E2E_TRANSLATE names no helper"; return 1; }
    # English on the screen would match an English catalogue entry as well.
    for text in 'frmMain|Please Fill In The Below Details:' 'frmMain|Please Enter Your First Name' \
        'frmMain|&File' 'frmExitScreen|Refer A Friend' 'ResultText|Your Vestral Number is: %1'; do
        [ "$(tr_text "${text%%|*}" "${text#*|}")" != "${text#*|}" ] ||
            fail "the $lang catalogue leaves '${text#*|}' in English"
    done
    [ "$JOURNEY_OK" -eq 1 ] || return 1
    ensure_running || return 1
    sleep 0.5
    shot "$INPUT" "input-$lang"
    # fraName's caption runs along its top edge at 80,720 twips.
    text=$(ocr "$LAST_SHOT" "417x16+5+$((47 + MENU))" 7)
    shows_text "the entry frame's caption" "$(tr_text frmMain 'Please Fill In The Below Details:')" "$text"

    # Next with no first name is refused.
    click_twips "$INPUT" $LAST_NAME_X $LAST_NAME_Y "$MENU"
    type_text smith
    click_twips "$INPUT" $NEXT_X $NEXT_Y "$MENU"
    expect_box "$(tr_text frmMain 'Please Enter Your First Name')" "box-refusal-$lang"

    # G on the 1st gives 8.
    activate "$INPUT"
    click_twips "$INPUT" $FIRST_NAME_X $FIRST_NAME_Y "$MENU"
    type_text g
    next_to_result || return 1
    shot "$RESULT" "result-$lang"
    text=$(ocr "$LAST_SHOT" "$RESULT_TEXT_CROP" | tr '\n' ' ')
    shows_text "the result's header" "$(tr_text ResultText 'Your Vestral Number is: %1' 8)" "$text"
    reading=$(tr_text ResultText 'You have a quick mind always look for big picture. You avoid irrelevant details and leave those matters for others to tackle. You understand things quickly and easily, often becoming frustrated with those who cannot see what you see. You may be impatient an irrational at times but take care of yourself very well. You are a visionary and full of ideas.')
    # The box shows the reading's first lines without scrolling.
    shows_text "the reading of 8" "$(cut -d' ' -f1-10 <<<"$reading")" "$text"
    note "result: ${text:0:80}..."

    back_to_input || return 1
    file_key=$(access_key "$(tr_text frmMain '&File')")
    exit_key=$(access_key "$(tr_text frmMain 'E&xit')")
    menu_command "alt+$file_key" "$exit_key"
    wait_gone "$INPUT" 5 || fail "File, Exit (alt+$file_key $exit_key) left the input window on screen"
    exit_screen=$(wait_window "$CAPTION_RE" 10) || { fail "File, Exit showed no exit screen"; return 1; }
    sleep 0.3
    shot "$exit_screen" "exit-screen-$lang"
    # Check1 at 30,2040 twips; Frame2's caption along the frame's top at 120,3240.
    text=$(ocr "$LAST_SHOT" "479x37+2+136" 7)
    shows_text "the exit screen's visit button" "$(tr_text frmExitScreen 'Visit %1 Now!' www.orvforum.example)" "$text"
    text=$(ocr "$LAST_SHOT" "471x18+8+214" 7)
    shows_text "the referral frame's caption" "$(tr_text frmExitScreen 'Refer A Friend')" "$text"

    click_twips "$exit_screen" 6622 2947  # Exit
    wait_process_end "$PROGRAM_PID" 10 || fail "Exit did not end the program within 10 s"
    stop_program
}

menu_command() {
    activate "$INPUT"
    keys "$@"
}

journey_5_links() {
    local offer about
    ensure_running || return 1
    expect_link "$MAIN_SITE/orv-free-vestral-number/orv-free-vestral-number-help.html" "Help, Online Help" \
        menu_command alt+h o
    expect_link "$MAIN_SITE" "Help, Visit Us Online" menu_command alt+h v
    expect_link "$MAIN_SITE/orv-free-vestral-number/download-orv-free-vestral-number.html" \
        "Help, Check for Software Update" menu_command alt+h c
    expect_link "$HELP_SITE/donate.html" "Donate" menu_command alt+d

    menu_command alt+h a
    about=$(wait_window "$CAPTION_RE" 5)
    if [ -z "$about" ] || [ "$about" = "$INPUT" ]; then
        about=$(visible_windows "$CAPTION_RE" | grep -vx "$INPUT" | head -n1)
    fi
    if [ -n "$about" ]; then
        shot "$about" about
        # A link label takes no click within the double-click interval after
        # its window appeared.
        sleep 0.5
        expect_link "$MAIN_SITE" "about box, home page link" click_twips "$about" 4665 1897
        expect_link "$HELP_SITE/fully-branded.html" "about box, 'Click here for more details.'" \
            click_twips "$about" 5497 2977
        click_twips "$about" 6030 3412 # OK
        wait_gone "$about" 5 || fail "OK did not close the about box"
    else
        fail "Help, About Software showed no about box"
    fi

    is_viewable "$INPUT" || { fail "the input window left the screen"; return 1; }
    expect_link "$MAIN_SITE" "input window, top banner" click_twips "$INPUT" $INPUT_SLOGAN_X $INPUT_SLOGAN_Y "$MENU"
    shot "$INPUT" input-banners
    offer=$(ocr "$LAST_SHOT" "417x57+5+$((2400 / 15 + MENU + 1))" | tr '\n' ' ')
    if [[ "$offer" == *Co-brand* ]]; then
        expect_link "$HELP_SITE/co-brand.html" "input window, bottom banner (co-branding in front)" \
            click_twips "$INPUT" $INPUT_OFFER_X $INPUT_OFFER_Y "$MENU"
    elif [[ "$offer" == *"Home Business"* ]]; then
        expect_link "$HELP_SITE/fully-branded.html" "input window, bottom banner (full branding in front)" \
            click_twips "$INPUT" $INPUT_OFFER_X $INPUT_OFFER_Y "$MENU"
    else
        fail "the bottom banner reads neither offer: [$offer]"
    fi

    # The result window's banners need a valid entry: 1 January 1900.
    set_date 0 0 0
    next_to_result || return 1
    sleep 0.5
    expect_link "$MAIN_SITE" "result window, top banner" click_twips "$RESULT" $RESULT_SLOGAN_X $RESULT_SLOGAN_Y
    expect_link "$HELP_SITE/co-brand.html" "result window, bottom banner" \
        click_twips "$RESULT" $RESULT_OFFER_X $RESULT_OFFER_Y
    is_viewable "$RESULT" || fail "the result window left the screen after its links"
    back_to_input
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended during the links"
}

journey_6_exit_screen() {
    local exit_screen address query pair key value status
    local -a pairs
    local -A taf
    ensure_running || return 1
    menu_command alt+f x
    wait_gone "$INPUT" 5 || fail "File, Exit left the input window on screen"
    exit_screen=$(wait_window "$CAPTION_RE" 10) || { fail "File, Exit showed no exit screen"; return 1; }
    [ "$(window_size "$exit_screen")" = 741x315 ] ||
        fail "the exit screen is $(window_size "$exit_screen"), not 741x315 (11115 x 4725 twips)"
    xprop -id "$exit_screen" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        fail "the exit screen is not kept above other windows"
    timeout 5 bash -c "until [ \"\$(xdotool getactivewindow 2>/dev/null)\" = $exit_screen ]; do sleep 0.1; done" ||
        fail "the exit screen did not take the keyboard when it appeared"
    shot "$exit_screen" exit-screen

    # Frame2 lies at 120,3240; the fields are 3375 x 285 twips.
    click_twips "$exit_screen" 1892 3742   # txtName
    type_text 'Tom & Jerry'
    click_twips "$exit_screen" 5407 3742   # txtEmail
    type_text 'tom@mail.example'
    click_twips "$exit_screen" 5407 4102   # txtFriendEmail
    type_text 'jerry@mail.example'
    click_twips "$exit_screen" 1892 4102   # txtFriendName
    type_text 'Jerry'
    # The message box lies below the frame's visible part: Tab reaches it.
    keys Tab ctrl+a
    type_text 'Hello'
    keys Return
    type_text 'World'
    shot "$exit_screen" exit-screen-filled

    collect_links click_twips "$exit_screen" 3727 4462 # Refer A Friend Now
    address=$NEW_LINKS
    if [ -z "$address" ]; then
        fail "Refer A Friend Now handed no address to xdg-open"
    elif [ "$(wc -l <<<"$address")" -ne 1 ]; then
        fail "Refer A Friend Now handed more than one address: [$address]"
    elif [[ "$address" != "$MAIN_SITE/kelda-refer-a-friend.php?"* ]]; then
        fail "the referral address is [$address]"
    else
        query=${address#*\?}
        IFS='&' read -r -a pairs <<<"$query"
        for pair in "${pairs[@]}"; do
            key=${pair%%=*}
            value=${pair#*=}
            taf[$key]=$(url_decode "$value")
        done
        [ "${taf[taf1]-}" = 'Tom & Jerry' ] || fail "taf1 is [${taf[taf1]-}]"
        [ "${taf[taf2]-}" = 'tom@mail.example' ] || fail "taf2 is [${taf[taf2]-}]"
        [ "${taf[taf3]-}" = $'Hello\r\nWorld' ] || fail "taf3 is [$(printf '%q' "${taf[taf3]-}")], not Hello CR LF World"
        [ "${taf[taf4]-}" = 'Jerry' ] || fail "taf4 is [${taf[taf4]-}]"
        [ "${taf[taf5]-}" = 'jerry@mail.example' ] || fail "taf5 is [${taf[taf5]-}]"
        [ "${taf[taf6]-}" = "$MAIN_SITE/orv-free-vestral-number/" ] || fail "taf6 is [${taf[taf6]-}]"
        [ "${#pairs[@]}" -eq 6 ] && [ "$(printf '%s\n' "${!taf[@]}" | sort | tr '\n' ' ')" = 'taf1 taf2 taf3 taf4 taf5 taf6 ' ] ||
            fail "the query holds ${#pairs[@]} pairs with the keys ${!taf[*]}"
        note "referral: $address"
    fi
    is_viewable "$exit_screen" || fail "the exit screen closed after Refer A Friend Now"
    shot "$exit_screen" exit-screen-after-refer
    value=$(ocr "$LAST_SHOT" "218x13+17+243" 7)
    [ "$value" = 'Tom & Jerry' ] || fail "after Refer the name field reads [$value], not [Tom & Jerry]"

    expect_link "$MAIN_SITE" "exit screen, visit button" click_twips "$exit_screen" 3622 2317
    expect_link "$MAIN_SITE/orv-software" "exit screen, catalogue link" click_twips "$exit_screen" 7695 4470

    click_twips "$exit_screen" 6622 2947  # Exit
    if ! wait_process_end "$PROGRAM_PID" 10; then
        fail "Exit did not end the program within 10 s"
        stop_program
        return 1
    fi
    wait "$PROGRAM_PID"
    status=$?
    PROGRAM_PID=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status, not 0"
    note "Exit ended the program with status $status"
    [ -z "$(visible_windows "$CAPTION_RE")$(visible_windows "$BOX_RE")" ] || fail "windows remain after Exit"
}

journey_7_reminder() {
    local old box value before
    stop_program
    old=$(us_date '15 days ago')
    mkdir -p "$(dirname "$CONF")"
    printf '[Settings]\n%s=%s\n' "$(scrambled_key_in_file Duration)" "$(scrambled_value_in_file "$old")" >"$CONF"
    note "stored date set to $old"
    before=$(link_count)

    start_program
    PROGRAM_PID=$STARTED_PID
    box=$(wait_window "$BOX_RE" 15) || { fail "no reminder for a date 15 days old"; return 1; }
    [ -z "$(visible_windows "$CAPTION_RE")" ] || fail "the input window shows before the reminder is answered"
    expect_box 'There maybe an update to this software available Do you want to check for an update?' reminder
    if [[ "$BOX_BUTTONS" != *"Yes"*"No"* ]]; then
        fail "the reminder does not offer Yes and No: [$BOX_BUTTONS]"
    fi
    timeout 5 bash -c "while [ \$(wc -l <'$LINKS') -le $before ]; do sleep 0.1; done"
    sleep 0.5
    [ "$(tail -n +"$((before + 1))" "$LINKS")" = "$MAIN_SITE/orv-free-vestral-number/download-orv-free-vestral-number.html" ] ||
        fail "Yes handed [$(tail -n +"$((before + 1))" "$LINKS")] to xdg-open, not the download page"
    note "Yes -> $(tail -n1 "$LINKS")"
    INPUT=$(input_window 10) || { fail "no input window after the reminder"; return 1; }
    MENU=$(menu_height "$INPUT")
    sleep 0.3
    [ -z "$(visible_windows "$BOX_RE")" ] || fail "a second reminder shows"
    shot "$INPUT" input-after-reminder
    value=$(sed -n 's/^[^=]*=//p' "$CONF")
    [ "$(unscramble_value_in_file "$value")" = "$(stored_date today)" ] ||
        fail "after the reminder the stored date is '$(unscramble_value_in_file "$value")', not today"
}

journey_8_second_copy() {
    local before_geometry second status exit_screen
    ensure_running || return 1
    before_geometry=$(geometry "$INPUT")
    start_program
    second=$STARTED_PID
    OTHER_PIDS+=("$second")
    expect_box 'Application is already running' already-running
    if ! wait_process_end "$second" 10; then
        fail "the second copy still runs after OK"
        kill -9 "$second" 2>/dev/null
    fi
    wait "$second" 2>/dev/null
    note "second copy ended with status $?"
    kill -0 "$PROGRAM_PID" 2>/dev/null || { fail "the first copy ended too"; return 1; }
    is_viewable "$INPUT" || fail "the first copy's input window left the screen"
    [ "$(geometry "$INPUT")" = "$before_geometry" ] ||
        fail "the first copy's input window moved: $before_geometry -> $(geometry "$INPUT")"
    shot "$INPUT" input-first-copy-kept

    kill -9 "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null
    PROGRAM_PID=""
    wait_gone "$INPUT" 5
    start_program
    PROGRAM_PID=$STARTED_PID
    INPUT=$(input_window 15) || { fail "no start after the first copy was killed"; return 1; }
    MENU=$(menu_height "$INPUT")
    sleep 0.5
    [ -z "$(visible_windows "$BOX_RE")" ] || fail "a message box shows on the start after the kill"
    shot "$INPUT" input-after-kill
    note "a new copy starts after SIGKILL of the first"

    menu_command alt+f x
    exit_screen=$(wait_window "$CAPTION_RE" 10)
    if [ -n "$exit_screen" ]; then
        click_twips "$exit_screen" 6622 2947
        wait_process_end "$PROGRAM_PID" 10 || fail "Exit did not end the new copy"
    fi
    stop_program
}

# Not a journey of its own: the same program at twice the scale must grow
# its windows to twice the size, and the shots show whether anything clips.
check_high_dpi() {
    local input result
    stop_program
    start_program QT_SCALE_FACTOR=2
    PROGRAM_PID=$STARTED_PID
    input=$(input_window 15) || { fail "no input window at QT_SCALE_FACTOR=2"; return 1; }
    sleep 0.5
    shot "$input" hidpi-input
    [ "$(window_size "$input" | cut -dx -f1)" = 854 ] ||
        fail "the input window at scale 2 is $(window_size "$input") wide, not 854"
    note "input window at scale 2: $(window_size "$input")"
    INPUT=$input
    MENU=$(geometry "$input" | awk '{print $4 - 446}')
    # Coordinates double as well.
    activate "$INPUT"
    xdotool mousemove --window "$INPUT" $((2 * 75)) $((MENU + 2 * 90)) click 1
    type_text john
    keys Tab Tab
    type_text smith
    keys alt+n
    result=$(wait_window "$CAPTION_RE" 10)
    if [ -n "$result" ] && [ "$result" != "$INPUT" ]; then
        sleep 0.5
        shot "$result" hidpi-result
        [ "$(window_size "$result")" = 856x684 ] || fail "the result window at scale 2 is $(window_size "$result"), not 856x684"
        # The close box, through the window manager's Alt+F4.
        activate "$result"
        keys alt+F4
        local exit_screen
        sleep 1
        exit_screen=$(wait_window "$CAPTION_RE" 10)
        if [ -n "$exit_screen" ]; then
            shot "$exit_screen" hidpi-exit-screen
            [ "$(window_size "$exit_screen")" = 1482x630 ] ||
                fail "the exit screen at scale 2 is $(window_size "$exit_screen"), not 1482x630"
        fi
    else
        fail "no result window at scale 2"
    fi
    stop_program
}

run() {
    local name=$1
    shift
    JOURNEY_OK=1
    echo "--- $name"
    # A journey that stops early has said why with fail.
    "$@"
    if [ "$JOURNEY_OK" -eq 1 ]; then
        echo "PASS: $name"
        PASSED=$((PASSED + 1))
    else
        echo "FAIL: $name"
        FAILED=$((FAILED + 1))
    fi
}

if [ -n "${E2E_LANGUAGE:-}" ]; then
    run "language $E2E_LANGUAGE under $E2E_LOCALE: refusal, result, Back, exit screen" journey_language
    echo "screenshots: $SHOTS"
    echo "$PASSED passed, $FAILED failed"
    [ "$FAILED" -eq 0 ]
    exit
fi

run "1 first start" journey_1_first_start
run "2 JOHN on the 15th gives 8" journey_2_john
run "2b Ctrl+S saves the reading under a typed name" journey_2b_keep_reading
run "3 Back keeps the entry, a second Next shows only the new result" journey_3_back_and_again
run "4 refused dates: 29 February 1901, 31 April" journey_4_refused_dates
run "5 menu links and banner labels" journey_5_links
run "6 exit screen, referral and Exit" journey_6_exit_screen
run "7 reminder for a date 15 days old" journey_7_reminder
run "8 second copy refused, new start after SIGKILL" journey_8_second_copy
run "high DPI: windows at QT_SCALE_FACTOR=2" check_high_dpi

echo "screenshots: $SHOTS"
echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
