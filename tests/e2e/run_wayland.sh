#!/usr/bin/env bash
# Journeys through the real program on a real Wayland compositor: sway, with
# its X11 back end inside a private Xvfb display, so that xdotool can move
# the mouse and press keys on the compositor's seat (a headless sway has no
# pointer at all). The program runs on Qt's wayland platform with no DISPLAY:
# it has no X connection of its own. Windows, their app id and their places
# come from `swaymsg -t get_tree`, pictures from grim, shown texts from
# tesseract, and what the program asks of the compositor from the Wayland
# protocol log (WAYLAND_DEBUG=client).
#
#   run_wayland.sh <program> [<folder for screenshots>]
#
# sway refuses to run as root: run as root, the script starts it as the
# unprivileged user nobody, in a runtime folder of its own. The program and
# the tools run as the caller and reach sway through the sockets' paths.
#
# Prints one PASS or FAIL line per journey and "N passed, M failed" at the
# end; exits 0 only when every journey passed. A missing compositor or tool
# is a failure, never a skip. E2E_KEEP=1 keeps the work folder.

set -uo pipefail

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
    echo "usage: run_wayland.sh <program> [<folder for screenshots>]" >&2
    exit 2
fi
PROGRAM=$(readlink -f "$1")
SHOTS=$(mkdir -p "${2:-$PWD/wayland-shots}" && cd "${2:-$PWD/wayland-shots}" && pwd)
rm -f "$SHOTS"/*.png

for tool in Xvfb sway swaymsg grim xdotool jq convert tesseract timeout setpriv; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed (scripts/setup-deps.sh installs it)" >&2
        exit 1
    fi
done
if [ ! -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] &&
    ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "FAIL: Qt's wayland platform is not installed (qt6-wayland; scripts/setup-deps.sh installs it)" >&2
    exit 1
fi

readonly APP_ID='example.orvforum.OrvVestralNumber'
readonly CAPTION='Orv Vestral Number  v1.95'
readonly BOX_TITLE='Orv Vestral Number'
readonly HELP_SITE='http://help.orvforum.example'
readonly MAIN_SITE='http://www.orvforum.example'
readonly INPUT_CLIENT_HEIGHT=223 # below the menu bar, 3345 twips
readonly RESULT_SIZE='428x342'

WORK=$(mktemp -d "${TMPDIR:-/tmp}/orv-wayland.XXXXXX")
# nobody must pass through to sway's own folder.
chmod 0711 "$WORK"
LINKS="$WORK/links.log"
XVFB_PID=""
SWAY_PID=""
PROGRAM_PID=""

cleanup() {
    local pid
    for pid in $PROGRAM_PID $SWAY_PID $XVFB_PID; do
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
trap 'exit 130' INT TERM HUP PIPE

mkdir -p "$WORK/home" "$WORK/config" "$WORK/data" "$WORK/runtime" "$WORK/bin" "$WORK/ocr" "$WORK/sway"
chmod 0700 "$WORK/runtime" "$WORK/sway"
: >"$LINKS"
cat >"$WORK/bin/xdg-open" <<EOF
#!/bin/sh
for argument in "\$@"; do printf '%s\n' "\$argument" >>"$LINKS"; done
EOF
chmod +x "$WORK/bin/xdg-open"

# --- the compositor ---------------------------------------------------------

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
if [ ! -s "$WORK/display" ]; then
    echo "FAIL: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$WORK/display")"

cat >"$WORK/sway/config" <<'EOF'
xwayland disable
default_border none
default_floating_border none
focus_follows_mouse no
EOF
as_sway_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$WORK/sway"
    as_sway_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
env -i PATH=/usr/bin:/bin HOME="$WORK/sway" XDG_RUNTIME_DIR="$WORK/sway" DISPLAY="$DISPLAY" \
    WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_sway_user[@]}" sway -c "$WORK/sway/config" >"$WORK/sway.log" 2>&1 &
SWAY_PID=$!
WAYLAND_SOCKET_PATH=""
export SWAYSOCK=""
for _ in $(seq 100); do
    WAYLAND_SOCKET_PATH=$(find "$WORK/sway" -maxdepth 1 -type s -name 'wayland-*' | head -n1)
    SWAYSOCK=$(find "$WORK/sway" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n1)
    [ -n "$WAYLAND_SOCKET_PATH" ] && [ -n "$SWAYSOCK" ] && swaymsg -t get_version >/dev/null 2>&1 && break
    sleep 0.1
done
if [ -z "$WAYLAND_SOCKET_PATH" ] || ! swaymsg -t get_version >/dev/null 2>&1; then
    echo "FAIL: sway did not start" >&2
    tail -n 20 "$WORK/sway.log" >&2
    exit 1
fi
# grim and the protocol checks talk to sway as Wayland clients too.
export WAYLAND_DISPLAY="$WAYLAND_SOCKET_PATH"

# --- helpers ----------------------------------------------------------------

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

# Starts the program on the wayland platform, with nothing of the caller's
# environment and no DISPLAY. Its output goes to program.log, the protocol
# log (with WAYLAND_DEBUG=client in the arguments) to protocol.log.
start_program() {
    : >"$WORK/program.log"
    env -i PATH="$WORK/bin:/usr/bin:/bin" HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" \
        XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/runtime" WAYLAND_DISPLAY="$WAYLAND_SOCKET_PATH" \
        QT_QPA_PLATFORM=wayland LANG=en_US.UTF-8 "$@" "$PROGRAM" >"$WORK/program.out" 2>&1 &
    PROGRAM_PID=$!
}

# The program's windows as sway knows them, one a line, fields separated by
# tabs: id, app id, x, y, width, height, focused, title.
views() {
    swaymsg -t get_tree 2>/dev/null | jq -r --argjson pid "${PROGRAM_PID:-0}" \
        '.. | objects | select(.pid? == $pid and .visible == true)
         | [.id, .app_id, .rect.x, .rect.y, .rect.width, .rect.height, .focused, .name] | map(tostring) | join("\t")'
}

# wait_view <title> [<seconds>] [<id to leave out>]: the line of the first
# window with that title, once it is shown and drawn.
wait_view() {
    local title=$1 seconds=${2:-15} other=${3:-} line
    for _ in $(seq $((seconds * 10))); do
        line=$(views | awk -F '\t' -v t="$title" -v o="$other" '$8 == t && $1 != o { print $1; exit }')
        if [ -n "$line" ]; then
            sleep 0.4 # the first frame
            views | awk -F '\t' -v id="$line" '$1 == id'
            return 0
        fi
        sleep 0.1
    done
    return 1
}

wait_gone() {
    local id=$1 seconds=${2:-10}
    for _ in $(seq $((seconds * 10))); do
        views | cut -f1 | grep -qx "$id" || return 0
        sleep 0.1
    done
    return 1
}

wait_process_end() {
    local pid=$1 seconds=${2:-10}
    timeout "$seconds" bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done"
}

field() { cut -f"$2" <<<"$1"; }

# shot <view line> <name>: a picture of the window as the compositor shows it.
shot() {
    local line=$1 name=$2
    SHOT_NUMBER=$((SHOT_NUMBER + 1))
    LAST_SHOT=$(printf '%s/%02d-%s.png' "$SHOTS" "$SHOT_NUMBER" "$name")
    local region
    region="$(field "$line" 3),$(field "$line" 4) $(field "$line" 5)x$(field "$line" 6)"
    grim -g "$region" "$LAST_SHOT" 2>>"$WORK/grim.log" || fail "no picture of $name"
}

ocr() {
    local image=$1 crop=$2 out
    out="$WORK/ocr/$(basename "$image" .png).png"
    convert "$image" -crop "$crop" +repage -colorspace Gray -resize 400% "$out" 2>/dev/null
    tesseract "$out" - --psm 6 -l eng 2>/dev/null | tr -s ' \n' ' '
}

# A point of a window in twips of its design (plus a pixel offset), on the
# screen: the compositor's output fills the X display from its corner.
click_twips() {
    local line=$1 x=$2 y=$3 dy=${4:-0}
    xdotool mousemove $(($(field "$line" 3) + (x + 7) / 15)) $(($(field "$line" 4) + (y + 7) / 15 + dy)) click 1
    sleep 0.3
}

keys() {
    xdotool key --delay 40 "$@"
    sleep 0.2
}

type_text() {
    xdotool type --delay 40 "$1"
    sleep 0.2
}

# Everything the program printed, less the protocol log.
program_output() {
    grep -v -E '^\[ *[0-9]+\.[0-9]+\]|^ *(->|<-) ' "$WORK/program.out" 2>/dev/null
}

end_program() {
    if [ -n "$PROGRAM_PID" ]; then
        kill -9 "$PROGRAM_PID" 2>/dev/null
        wait "$PROGRAM_PID" 2>/dev/null
        PROGRAM_PID=""
    fi
    rm -f "$WORK/runtime"/*.lock
}

run() {
    local name=$1
    shift
    JOURNEY_OK=1
    echo "-- $name"
    "$@"
    end_program
    if [ "$JOURNEY_OK" = 1 ]; then
        echo "PASS: $name"
        PASSED=$((PASSED + 1))
    else
        echo "FAIL: $name"
        FAILED=$((FAILED + 1))
        echo "    program output:"
        sed 's/^/      /' "$WORK/program.out" | grep -v -E '(->|<-) ' | tail -n 20
    fi
}

# --- journeys ---------------------------------------------------------------

# Names, a date, Next, the reading, Back, File > Exit, the exit screen's Exit;
# the app id of each window is the desktop entry's id, and the program says
# nothing on the way.
journey_whole() {
    local input result exit_screen status text menu
    start_program
    input=$(wait_view "$CAPTION" 15) || { fail "no input window"; return 1; }
    note "input window: $input"
    [ "$(field "$input" 2)" = "$APP_ID" ] || fail "the input window's app id is '$(field "$input" 2)', not $APP_ID"
    shot "$input" input
    menu=$(($(field "$input" 6) - INPUT_CLIENT_HEIGHT))

    # The first name has the keyboard; Tab leads to the last name, the
    # month, the day.
    type_text john
    keys Tab Tab
    type_text smith
    keys Tab Tab Home
    xdotool key --delay 30 --repeat 14 Down
    shot "$input" input-john
    keys alt+n
    result=$(wait_view "$CAPTION" 10 "$(field "$input" 1)") || { fail "Next showed no result window"; return 1; }
    note "result window: $result"
    [ "$(field "$result" 5)x$(field "$result" 6)" = "$RESULT_SIZE" ] ||
        fail "the result window is $(field "$result" 5)x$(field "$result" 6), not $RESULT_SIZE"
    [ "$(field "$result" 2)" = "$APP_ID" ] || fail "the result window's app id is '$(field "$result" 2)'"
    wait_gone "$(field "$input" 1)" 5 || fail "Next left the input window on screen"
    shot "$result" result-john
    text=$(ocr "$LAST_SHOT" '400x197+4+46')
    [[ "$text" == *"Your Vestral Number is: 8 "* ]] ||
        fail "the result does not read 'Your Vestral Number is: 8': [$text]"
    [[ "$text" == *"You have a quick mind always look for big picture."* ]] ||
        fail "the reading for 8 is missing: [$text]"
    note "result: ${text:0:80}..."

    keys alt+b
    input=$(wait_view "$CAPTION" 10 "$(field "$result" 1)") || { fail "Back showed no input window"; return 1; }
    wait_gone "$(field "$result" 1)" 5 || fail "Back left the result window on screen"
    shot "$input" input-back
    text=$(ocr "$LAST_SHOT" "121x17+14+$((78 + menu + 3))")
    [ "$text" = "JOHN " ] || [ "$text" = "JOHN" ] || fail "after Back the first name reads '$text', not JOHN"

    keys alt+f x
    exit_screen=$(wait_view "$CAPTION" 10 "$(field "$input" 1)") ||
        { fail "File, Exit showed no exit screen"; return 1; }
    wait_gone "$(field "$input" 1)" 5 || fail "File, Exit left the input window on screen"
    [ "$(field "$exit_screen" 5)x$(field "$exit_screen" 6)" = "741x315" ] ||
        fail "the exit screen is $(field "$exit_screen" 5)x$(field "$exit_screen" 6), not 741x315"
    [ "$(field "$exit_screen" 2)" = "$APP_ID" ] || fail "the exit screen's app id is '$(field "$exit_screen" 2)'"
    shot "$exit_screen" exit-screen
    click_twips "$exit_screen" 6622 2947 # Exit
    if wait_process_end "$PROGRAM_PID" 10; then
        wait "$PROGRAM_PID"
        status=$?
        PROGRAM_PID=""
        [ "$status" -eq 0 ] || fail "Exit ended the program with status $status"
        note "Exit ended the program with status $status"
    else
        fail "Exit did not end the program within 10 s"
    fi
    [ -z "$(program_output)" ] || fail "the program printed: $(program_output | head -n 5 | tr '\n' '|')"
    [ ! -s "$LINKS" ] || fail "pages were opened: $(tr '\n' ' ' <"$LINKS")"
}

# The about box's OK lies over the input window's bottom banner; a double
# and a triple click on it close the box and open no page. Once the
# double-click time is over, a click on the banner opens one.
journey_about_double_click() {
    local input about banner_x banner_y menu clicks before
    start_program
    input=$(wait_view "$CAPTION" 15) || { fail "no input window"; return 1; }
    menu=$(($(field "$input" 6) - INPUT_CLIENT_HEIGHT))
    # The bottom banner's middle: fraFullBrand 80,2400 + 120,160,5985,615.
    banner_x=$(($(field "$input" 3) + 3192 / 15))
    banner_y=$(($(field "$input" 4) + 2867 / 15 + menu))
    for clicks in 2 3; do
        before=$(wc -l <"$LINKS")
        keys alt+h a
        about=$(wait_view "$CAPTION" 10 "$(field "$input" 1)") || { fail "Help, About showed no about box"; return 1; }
        [ "$(field "$about" 7)" = true ] || fail "the about box does not have the keyboard"
        # Its OK (6030,3412 twips) over the banner's middle.
        swaymsg "[con_id=$(field "$about" 1)] move absolute position $((banner_x - 402)) $((banner_y - 227))" >/dev/null
        sleep 0.4
        about=$(views | awk -F '\t' -v id="$(field "$about" 1)" '$1 == id')
        shot "$about" "about-over-banner-$clicks"
        xdotool mousemove "$banner_x" "$banner_y"
        sleep 0.2
        xdotool click --repeat "$clicks" --delay 90 1
        wait_gone "$(field "$about" 1)" 5 || fail "a $clicks-fold click on OK left the about box open"
        sleep 1
        [ "$(wc -l <"$LINKS")" -eq "$before" ] ||
            fail "a $clicks-fold click on the about box's OK opened" \
                "$(tail -n +"$((before + 1))" "$LINKS" | tr '\n' ' ')"
        note "$clicks clicks on OK over the banner: the box closed, $(($(wc -l <"$LINKS") - before)) pages"
    done
    shot "$input" input-after-about
    # Past the double-click time a click on the banner opens its page, once.
    before=$(wc -l <"$LINKS")
    xdotool mousemove "$banner_x" "$banner_y" click 1
    sleep 1.5
    if [ "$(wc -l <"$LINKS")" -ne $((before + 1)) ] ||
        ! tail -n 1 "$LINKS" | grep -qE "^$HELP_SITE/(co-brand|fully-branded)\.html$"; then
        fail "a click on the bottom banner handed [$(tail -n +"$((before + 1))" "$LINKS" | tr '\n' ' ')]"
    else
        note "a later click on the banner -> $(tail -n 1 "$LINKS")"
    fi
    # A double click on the top banner opens its page once.
    before=$(wc -l <"$LINKS")
    sleep 0.6
    xdotool mousemove $(($(field "$input" 3) + 3190 / 15)) $(($(field "$input" 4) + 300 / 15 + menu))
    xdotool click --repeat 2 --delay 90 1
    sleep 1.5
    [ "$(tail -n +"$((before + 1))" "$LINKS")" = "$MAIN_SITE" ] ||
        fail "a double click on the top banner handed [$(tail -n +"$((before + 1))" "$LINKS" | tr '\n' ' ')]"
    [ -z "$(program_output)" ] || fail "the program printed: $(program_output | head -n 5 | tr '\n' '|')"
}

# The toplevel ids of the windows with this title, in the order the
# program named them, from the protocol log.
toplevels_titled() {
    grep -E ' -> xdg_toplevel@[0-9]+\.set_title\("' "$WORK/program.out" |
        awk -v t="$1" '{ s = $0; sub(/.*set_title\("/, "", s); sub(/"\)$/, "", s);
            if (s == t) { o = $0; sub(/.*xdg_toplevel@/, "", o); sub(/\..*/, "", o); print o } }'
}

# The toplevel that this one was made a child of (set_parent), or nothing.
parent_of() {
    grep -E " -> xdg_toplevel@$1\.set_parent\(" "$WORK/program.out" | tail -n 1 |
        sed -n 's/.*set_parent(xdg_toplevel@\([0-9]*\)).*/\1/p'
}

# What the program asks of the compositor: a validation message and the
# about box are children of the input window, so the compositor keeps them
# with it and the input window waits for them.
journey_owned_dialogs() {
    local input box about ids input_top box_top about_top
    start_program WAYLAND_DEBUG=client
    input=$(wait_view "$CAPTION" 15) || { fail "no input window"; return 1; }
    keys alt+n
    box=$(wait_view "$BOX_TITLE" 10) || { fail "Next without a name showed no message"; return 1; }
    shot "$box" box-refusal
    [ "$(field "$box" 7)" = true ] || fail "the message does not have the keyboard"
    keys Return
    wait_gone "$(field "$box" 1)" 5 || fail "Enter left the message open"
    keys alt+h a
    about=$(wait_view "$CAPTION" 10 "$(field "$input" 1)") || { fail "Help, About showed no about box"; return 1; }
    shot "$about" about
    keys Escape
    wait_gone "$(field "$about" 1)" 5 || fail "Escape left the about box open"

    ids=$(toplevels_titled "$CAPTION")
    input_top=$(head -n 1 <<<"$ids")
    about_top=$(sed -n 2p <<<"$ids")
    box_top=$(toplevels_titled "$BOX_TITLE" | head -n 1)
    [ -n "$input_top" ] && [ -n "$about_top" ] && [ -n "$box_top" ] ||
        { fail "no toplevels in the protocol log (input '$input_top', message '$box_top', about '$about_top')"
          return 1; }
    [ "$(parent_of "$box_top")" = "$input_top" ] ||
        fail "the message's parent is '$(parent_of "$box_top")', not the input window ($input_top)"
    [ "$(parent_of "$about_top")" = "$input_top" ] ||
        fail "the about box's parent is '$(parent_of "$about_top")', not the input window ($input_top)"
    note "input window xdg_toplevel@$input_top; the message @$box_top (parent @$(parent_of "$box_top")), the about" \
        "box @$about_top (parent @$(parent_of "$about_top"))"
    [ -z "$(program_output)" ] || fail "the program printed: $(program_output | head -n 5 | tr '\n' '|')"
}

run "whole journey on Wayland: app id, names, Next, the reading, Back, File, Exit, the exit screen's Exit" journey_whole
run "double and triple click on the about box's OK over a banner open no page" journey_about_double_click
run "the message and the about box are children of the input window" journey_owned_dialogs

echo "screenshots: $SHOTS"
echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
