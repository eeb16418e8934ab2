#!/usr/bin/env bash
# No xdg-open on PATH and no BROWSER: every way of opening a page (the Help
# menu's pages, Donate, the top banner, the bottom banner) must do nothing
# visible. The program keeps running, its input window stays mapped, and no
# window or message box appears. Qt's own warning on standard error, which
# names the address it could not hand on, shows that each command really
# tried to open its page.

source "$(dirname "$0")/faultlib.sh"
require_tools
start_display

# An empty folder as the whole PATH; launch() passes a clean environment, so
# BROWSER and DEFAULT_BROWSER are unset as well.
ORV_PATH="$FAULT_WORK/empty-bin"
mkdir -p "$ORV_PATH"

readonly ATTEMPT_PATTERN="Unable to detect a web browser"

visible_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort; }
attempts() { grep -c "$ATTEMPT_PATTERN" "$PROGRAM_LOG" 2>/dev/null || true; }

home="$(new_home)"
expect_window "$home" no-browser || finish
window="$(input_window)"
before="$(visible_windows)"

# Pixels from twips; the banners lie in the client area below the menu bar,
# which Qt draws at about 20 to 25 pixels, so each click aims at the middle
# of its label's visible band.
px() { echo $(($1 / 15)); }
readonly MENU_BAR=22
readonly TOP_BANNER_X=$(px $((80 + 50 + 3000)))
readonly TOP_BANNER_Y=$((MENU_BAR + $(px $((0 + 140 + 240)))))
readonly BOTTOM_BANNER_X=$(px $((80 + 120 + 3000)))
readonly BOTTOM_BANNER_Y=$((MENU_BAR + $(px $((2400 + 165 + 300)))))

click_at()
{
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

keys()
{
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers --delay 150 "$@"
}

# Each trigger with the page it opens; after each one the page must have been
# tried and nothing else may have changed.
check_trigger()
{
    local label="$1"
    shift
    local tried_before tried_after deadline
    tried_before="$(attempts)"
    "$@"
    deadline=$((SECONDS + 10))
    while (($(attempts) <= tried_before)) && ((SECONDS < deadline)); do
        sleep 0.05
    done
    tried_after="$(attempts)"
    # A failed page could only show itself after the attempt: give it a
    # moment to do so.
    sleep 0.5
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        fail "$label: the program ended"
        finish
    fi
    ((tried_after > tried_before)) || fail "$label: no page was tried (no attempt on standard error)"
    [ -n "$(xdotool search --onlyvisible --name "$ORV_WINDOW_PATTERN" 2>/dev/null)" ] \
        || fail "$label: the input window is no longer mapped"
    [ -z "$(message_box)" ] || { fail "$label: a message box appeared"; answer_box Return || true; }
    local now
    now="$(visible_windows)"
    [ "$now" = "$before" ] || fail "$label: the visible windows changed"$'\n'"before: $before"$'\n'"after:  $now"
    note "$label: page tried, nothing visible changed"
}

check_trigger help-online-help keys alt+h o
check_trigger help-visit-us-online keys alt+h v
check_trigger help-check-for-update keys alt+h c
check_trigger donate keys alt+d
check_trigger top-banner click_at "$TOP_BANNER_X" "$TOP_BANNER_Y"
check_trigger bottom-banner click_at "$BOTTOM_BANNER_X" "$BOTTOM_BANNER_Y"

grep "$ATTEMPT_PATTERN" "$PROGRAM_LOG" || true
stop_program
finish
