#!/usr/bin/env bash
# No web browser. Every way of opening a page (the Help menu's pages, Donate,
# the top banner, the bottom banner, the exit screen's referral) must do
# nothing visible: the program keeps running, its windows stay as they were
# and no message box appears. And nothing the user typed, nor any page
# address, may reach the program's standard output or error, which a desktop
# session keeps in the system journal.
#
# Two starts:
# 1. A launcher that finds no browser: an xdg-open on PATH that notes each
#    address it is given in a record of this test and then fails as the real
#    one does without a browser, naming the address on its standard error.
#    The record shows that each command really tried its page.
# 2. No launcher at all: an empty folder as the whole PATH, so the toolkit
#    itself finds no browser.

source "$(dirname "$0")/faultlib.sh"
require_tools
start_display

readonly ATTEMPTS="$FAULT_WORK/launcher-calls"
readonly LAUNCHER_PATH="$FAULT_WORK/launcher-bin"
readonly EMPTY_PATH="$FAULT_WORK/empty-bin"
mkdir -p "$LAUNCHER_PATH" "$EMPTY_PATH"
: >"$ATTEMPTS"
cat >"$LAUNCHER_PATH/xdg-open" <<LAUNCHER
#!/bin/sh
printf '%s\n' "\$1" >>"$ATTEMPTS"
printf "xdg-open: no method available for opening '%s'\n" "\$1" >&2
exit 3
LAUNCHER
chmod 755 "$LAUNCHER_PATH/xdg-open"

# What the user types: names into the input window, the referral form's
# fields. Letters and digits only, so each reads the same in an address.
readonly FIRST_NAME="QUILLONA" MIDDLE_NAME="BREVARDO" LAST_NAME="OSTRANDEL"
readonly SENDER="Marisolq" SENDER_MAIL="marisolq7" FRIEND="Tobiaswk" FRIEND_MAIL="tobiaswk9" MESSAGE="Hellozqx"
readonly MAIL_DOMAIN="mail.example"
readonly TYPED=("$FIRST_NAME" "$MIDDLE_NAME" "$LAST_NAME" "$SENDER" "$SENDER_MAIL" "$FRIEND" "$FRIEND_MAIL" "$MESSAGE")

visible_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort; }
attempts() { wc -l <"$ATTEMPTS"; }

# Pixels from twips; the banners lie in the client area below the menu bar,
# which Qt draws at about 20 to 25 pixels, so each click aims at the middle
# of its label's visible band.
px() { echo $(($1 / 15)); }
readonly MENU_BAR=22
readonly TOP_BANNER_X=$(px $((80 + 50 + 3000)))
readonly TOP_BANNER_Y=$((MENU_BAR + $(px $((0 + 140 + 240)))))
readonly BOTTOM_BANNER_X=$(px $((80 + 120 + 3000)))
readonly BOTTOM_BANNER_Y=$((MENU_BAR + $(px $((2400 + 165 + 300)))))

window=""

click_at()
{
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# A point of the exit screen given in twips, as its design places controls.
click_twips()
{
    xdotool mousemove --window "$window" $((($1 + 7) / 15)) $((($2 + 7) / 15)) click 1
    sleep 0.2
}

keys()
{
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers --delay 150 "$@"
}

type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }

# After a trigger: the program runs, its window is mapped, no box is open and
# the visible windows are those of before.
check_nothing_visible()
{
    local label="$1" before="$2"
    # A failed page could only show itself after the attempt: give it a
    # moment to do so.
    sleep 0.5
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        fail "$label: the program ended"
        finish
    fi
    [ -n "$(xdotool search --onlyvisible --name "$ORV_WINDOW_PATTERN" 2>/dev/null)" ] \
        || fail "$label: the program's window is no longer mapped"
    [ -z "$(message_box)" ] || { fail "$label: a message box appeared"; answer_box Return || true; }
    local now
    now="$(visible_windows)"
    [ "$now" = "$before" ] || fail "$label: the visible windows changed"$'\n'"before: $before"$'\n'"after:  $now"
}

# Runs one trigger; with the launcher on PATH its page must have been tried.
check_trigger()
{
    local label="$1"
    shift
    local tried_before deadline before
    before="$(visible_windows)"
    tried_before="$(attempts)"
    "$@"
    if [ "$ORV_PATH" = "$LAUNCHER_PATH" ]; then
        deadline=$((SECONDS + 10))
        while (($(attempts) <= tried_before)) && ((SECONDS < deadline)); do
            sleep 0.05
        done
        (($(attempts) > tried_before)) || fail "$label: no page was tried (the launcher was not called)"
    else
        sleep 1
    fi
    check_nothing_visible "$label" "$before"
    note "$label: done, nothing visible changed"
}

# Types the names into the input window, which has the focus at start.
type_names()
{
    keys Tab shift+Tab
    type_text "${FIRST_NAME,,}"
    keys Tab
    type_text "${MIDDLE_NAME,,}"
    keys Tab
    type_text "${LAST_NAME,,}"
}

# File, Exit shows the exit screen; its referral form is filled in and sent.
refer_a_friend()
{
    keys alt+f x
    local deadline=$((SECONDS + 10))
    window=""
    while [ -z "$window" ] && ((SECONDS < deadline)); do
        sleep 0.2
        window="$(input_window)"
    done
    [ -n "$window" ] || { fail "File, Exit showed no exit screen"; return 1; }
    sleep 0.3
    # Frame2 lies at 120,3240; the fields are 3375 x 285 twips.
    click_twips 1892 3742 # txtName
    type_text "$SENDER"
    click_twips 5407 3742 # txtEmail
    type_text "$SENDER_MAIL@$MAIL_DOMAIN"
    click_twips 5407 4102 # txtFriendEmail
    type_text "$FRIEND_MAIL@$MAIL_DOMAIN"
    click_twips 1892 4102 # txtFriendName
    type_text "$FRIEND"
    # The message box lies below the frame's visible part: Tab reaches it.
    keys Tab ctrl+a
    type_text "$MESSAGE"
    check_trigger refer-a-friend click_twips 3727 4462
}

# Nothing typed and no address in what the program wrote.
check_log()
{
    local label="$1" value
    for value in "${TYPED[@]}"; do
        if grep -qiF -- "$value" "$PROGRAM_LOG"; then
            fail "$label: the typed value '$value' reached standard output or error:"$'\n'"$(grep -iF -- "$value" "$PROGRAM_LOG")"
        fi
    done
    if grep -qiF "orvforum.example" "$PROGRAM_LOG"; then
        fail "$label: a page address reached standard output or error:"$'\n'"$(grep -iF orvforum.example "$PROGRAM_LOG")"
    fi
    note "$label: standard output and error hold no typed value and no address"
}

# --- 1. a launcher that finds no browser
ORV_PATH="$LAUNCHER_PATH"
home="$(new_home)"
expect_window "$home" no-browser-launcher || finish
window="$(input_window)"
type_names
check_trigger help-online-help keys alt+h o
check_trigger help-visit-us-online keys alt+h v
check_trigger help-check-for-update keys alt+h c
check_trigger donate keys alt+d
check_trigger top-banner click_at "$TOP_BANNER_X" "$TOP_BANNER_Y"
check_trigger bottom-banner click_at "$BOTTOM_BANNER_X" "$BOTTOM_BANNER_Y"
refer_a_friend
# The launcher was handed the referral with what was typed into the form:
# the values checked below did travel through the program.
grep -qF "taf1=$SENDER&" "$ATTEMPTS" || fail "the launcher was not handed the referral with the typed name"
stop_program
check_log no-browser-launcher

# --- 2. no launcher at all
ORV_PATH="$EMPTY_PATH"
home="$(new_home)"
expect_window "$home" no-launcher || finish
window="$(input_window)"
type_names
check_trigger help-online-help keys alt+h o
check_trigger top-banner click_at "$TOP_BANNER_X" "$TOP_BANNER_Y"
refer_a_friend
stop_program
check_log no-launcher

finish
