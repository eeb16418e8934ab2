#!/bin/sh
# Runs a widget test on an X display of its own that has no window manager,
# for checks of window activation: there no window becomes active unless
# the program asks for it, where the offscreen platform (and openbox) make
# every window shown active by themselves.
#   run_without_window_manager.sh <test executable> [<test arguments>...]
# Skips (status 77) when Xvfb is missing.
test_program=$1
shift
command -v Xvfb >/dev/null || { echo "Xvfb is missing"; exit 77; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
tries=0
until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$server" 2>/dev/null; then
        cat "$work/xvfb.log"
        kill "$server" 2>/dev/null
        rm -rf "$work"
        echo "Xvfb did not start"
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$test_program" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$work"
exit $status
