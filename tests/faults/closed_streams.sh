#!/usr/bin/env bash
# Started with some of the standard descriptors 0, 1 and 2 closed (by a
# careless launcher, or "2>&-"). Whatever the program opens first, such as
# its connection to the display, must not take one of their numbers: handing
# a page to the desktop points standard output and error at /dev/null for
# the moment, which would cut a display connection standing there and end
# the program. Each start opens two pages from the Help menu through a
# launcher that only notes the address; the program must keep running with
# its window.

source "$(dirname "$0")/faultlib.sh"
require_tools
start_display

readonly ATTEMPTS="$FAULT_WORK/launcher-calls"
readonly LAUNCHER_PATH="$FAULT_WORK/launcher-bin"
mkdir -p "$LAUNCHER_PATH"
: >"$ATTEMPTS"
cat >"$LAUNCHER_PATH/xdg-open" <<LAUNCHER
#!/bin/sh
printf '%s\n' "\$1" >>"$ATTEMPTS"
exit 0
LAUNCHER
chmod 755 "$LAUNCHER_PATH/xdg-open"
ORV_PATH="$LAUNCHER_PATH"

attempts() { wc -l <"$ATTEMPTS"; }

# Opens a page with the given keys; the launcher must be called and the
# program must still run with its window afterwards.
open_page()
{
    local label="$1" window="$2" tried deadline
    shift 2
    tried="$(attempts)"
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers --delay 150 "$@"
    deadline=$((SECONDS + 10))
    while (($(attempts) <= tried)) && ((SECONDS < deadline)); do
        sleep 0.05
    done
    (($(attempts) > tried)) || fail "$label: no page was handed to the launcher"
    # A cut display connection ends the program a moment later.
    sleep 1
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        local status
        wait "$PROGRAM_PID" 2>/dev/null && status=0 || status=$?
        fail "$label: the program ended (status $status)"
        return 1
    fi
    [ -n "$(input_window)" ] || { fail "$label: the program's window is no longer mapped"; return 1; }
    note "$label: page handed on, the program runs on"
}

for closed in "2" "1" "1 2" "0 1 2" "0"; do
    label="closed-${closed// /-}"
    home="$(new_home)"
    # The descriptors are closed just before the program starts.
    ORV_RUN_AS=(bash -c 'for fd in $1; do eval "exec $fd>&-"; done; shift; exec "$@"' closer "$closed")
    expect_window "$home" "$label" || continue
    window="$(input_window)"
    open_page "$label/help-online-help" "$window" alt+h o \
        && open_page "$label/help-visit-us-online" "$window" alt+h v || true
    stop_program
done
ORV_RUN_AS=()

finish
