# Shared steps of the fault tests: a private X display, fresh user folders,
# starting the real program and watching what it puts on the screen.
#
# Sourced by the fault scripts, which are called as
#   <script> <path of orv-vestral-number>
# Every wait is bounded; whatever a test started is stopped on exit.

set -euo pipefail

readonly ORV_PROGRAM="${1:?usage: $0 <path of orv-vestral-number>}"
readonly ORV_CAPTION="Orv Vestral Number  v1.95"
# Message boxes carry the application title alone, without the version.
readonly ORV_BOX_PATTERN="^Orv Vestral Number$"
readonly ORV_WINDOW_PATTERN="^Orv Vestral Number  v1\.95$"
# A start under a sanitizer build takes several times longer.
readonly ORV_START_TIMEOUT="${ORV_START_TIMEOUT:-60}"

FAULT_WORK="$(mktemp -d "${TMPDIR:-/tmp}/orv-faults.XXXXXX")"
chmod 755 "$FAULT_WORK"
FAULT_PIDS=()
FAULT_X_PID=""
FAULT_WM_PID=""
FAULT_FAILURES=0
FAULT_LOG_INDEX=0
# The program's environment besides its user folders; a test changes these
# before a start.
ORV_LANG="en_US.UTF-8"
ORV_PATH="/usr/bin:/bin"
# A command prefix for the program, e.g. to run it as another user.
ORV_RUN_AS=()
# More NAME=value pairs for the program's environment; a later pair wins.
ORV_EXTRA_ENV=()

fault_cleanup()
{
    local pid
    for pid in "${FAULT_PIDS[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    [ -n "$FAULT_WM_PID" ] && kill "$FAULT_WM_PID" 2>/dev/null || true
    [ -n "$FAULT_X_PID" ] && kill "$FAULT_X_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    # Folders made read-only by a test must be writable again to go.
    chmod -R u+rwX "$FAULT_WORK" 2>/dev/null || true
    rm -rf "$FAULT_WORK"
}
trap fault_cleanup EXIT

note() { printf '%s\n' "$*"; }

fail()
{
    printf 'FAIL: %s\n' "$*"
    FAULT_FAILURES=$((FAULT_FAILURES + 1))
}

# Prints the standard error of every start so far; called when a test failed.
dump_logs()
{
    local log
    for log in "$FAULT_WORK"/logs/*.log; do
        [ -s "$log" ] || continue
        printf -- '--- %s\n' "$(basename "$log")"
        tail -n 40 "$log"
    done
}

finish()
{
    if [ "$FAULT_FAILURES" -ne 0 ]; then
        dump_logs
        note "$FAULT_FAILURES check(s) failed"
        exit 1
    fi
    note "all checks passed"
    exit 0
}

require_tools()
{
    local tool missing=()
    for tool in Xvfb xdotool timeout "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if [ ${#missing[@]} -ne 0 ]; then
        note "SKIP: missing ${missing[*]}"
        exit 77
    fi
    [ -x "$ORV_PROGRAM" ] || { note "no program at $ORV_PROGRAM"; exit 1; }
}

# Starts Xvfb on a free display number and a window manager when one is
# installed, so that focus and activation behave as on a desktop.
start_display()
{
    local number_file="$FAULT_WORK/display" i
    mkdir -p "$FAULT_WORK/logs"
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$number_file" \
        2>"$FAULT_WORK/logs/xvfb.txt" &
    FAULT_X_PID=$!
    for ((i = 0; i < 200; i++)); do
        if grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    grep -q '^[0-9][0-9]*$' "$number_file" || { cat "$FAULT_WORK/logs/xvfb.txt"; note "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(cat "$number_file")"
    if command -v openbox >/dev/null; then
        openbox --sm-disable >/dev/null 2>&1 &
        FAULT_WM_PID=$!
        for ((i = 0; i < 100; i++)); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
    fi
}

# A fresh home with its own config and runtime folders; prints its path.
new_home()
{
    local home
    home="$(mktemp -d "$FAULT_WORK/home.XXXXXX")"
    mkdir -p "$home/config" "$home/runtime"
    chmod 755 "$home" "$home/config"
    chmod 700 "$home/runtime"
    printf '%s\n' "$home"
}

settings_dir() { printf '%s/config/orv-vestral-number\n' "$1"; }
settings_file() { printf '%s/config/orv-vestral-number/orv-vestral-number.conf\n' "$1"; }

# Starts the program with a clean environment under the given home and sets
# PROGRAM_PID. Sanitizer options pass through so that a fault ends the run.
launch()
{
    local home="$1"
    FAULT_LOG_INDEX=$((FAULT_LOG_INDEX + 1))
    local name="${2:-start}"
    PROGRAM_LOG="$FAULT_WORK/logs/$(printf '%02d' "$FAULT_LOG_INDEX")-${name//\//_}.log"
    local environment=(
        "HOME=$home" "DISPLAY=$DISPLAY" "PATH=$ORV_PATH"
        "XDG_CONFIG_HOME=$home/config" "XDG_RUNTIME_DIR=$home/runtime"
        "LANG=$ORV_LANG" "LC_ALL=$ORV_LANG" "QT_QPA_PLATFORM=xcb"
    )
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [ -n "${!name:-}" ] && environment+=("$name=${!name}")
    done
    environment+=("${ORV_EXTRA_ENV[@]}")
    "${ORV_RUN_AS[@]}" env -i "${environment[@]}" "${ORV_PROGRAM_TO_RUN:-$ORV_PROGRAM}" >"$PROGRAM_LOG" 2>&1 &
    PROGRAM_PID=$!
    FAULT_PIDS+=("$PROGRAM_PID")
}

# When run as root, sets things up so that later starts run the program as
# the user "nobody": a copy of the program, under its own file name, in a
# folder anybody can read (the build folder may lie where "nobody" cannot
# reach, root's home is private on a fresh system). False, with a note, when
# that is not possible or not needed (not root).
run_as_nobody()
{
    [ "$(id -u)" -eq 0 ] || return 1
    mkdir -p "$FAULT_WORK/bin"
    cp "$ORV_PROGRAM" "$FAULT_WORK/bin/"
    chmod 755 "$FAULT_WORK/bin" "$FAULT_WORK/bin/$(basename "$ORV_PROGRAM")"
    if command -v setpriv >/dev/null \
        && setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
            test -x "$FAULT_WORK/bin/$(basename "$ORV_PROGRAM")"; then
        ORV_PROGRAM_TO_RUN="$FAULT_WORK/bin/$(basename "$ORV_PROGRAM")"
        ORV_RUN_AS=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
        return 0
    fi
    note "running as root without a way to drop to 'nobody': permission cases skipped"
    return 1
}

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
message_box() { visible "$ORV_BOX_PATTERN"; }
input_window() { visible "$ORV_WINDOW_PATTERN"; }

# Waits for the outcome of the latest start: prints "window" when the input
# window is mapped, "prompt" when a message box came first, "exited" when the
# process ended, "timeout" otherwise.
await_start()
{
    local deadline=$((SECONDS + ORV_START_TIMEOUT))
    while ((SECONDS < deadline)); do
        if [ -n "$(message_box)" ]; then
            echo prompt
            return
        fi
        if [ -n "$(input_window)" ]; then
            # The reminder runs before the window is shown; look once more
            # in case both were mapped between two looks.
            if [ -n "$(message_box)" ]; then echo prompt; else echo window; fi
            return
        fi
        if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
            echo exited
            return
        fi
        sleep 0.05
    done
    echo timeout
}

# Waits until the process has ended by itself; false on timeout.
await_exit()
{
    local pid="$1" seconds="${2:-$ORV_START_TIMEOUT}"
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
    return 1
}

# Ends the latest start from outside: the program keeps no state that a
# terminated run could lose, and its stale lock is taken over next time.
stop_program()
{
    local pid="${1:-$PROGRAM_PID}"
    kill -TERM "$pid" 2>/dev/null || true
    await_exit "$pid" 10 || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Answers an open message box with a key (Escape is No for the reminder).
answer_box()
{
    local key="$1" box
    box="$(message_box)"
    [ -n "$box" ] || return 1
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key --clearmodifiers "$key"
}

# One start that must show the input window, without a message box first
# unless allow_prompt is "allow-prompt" (then the prompt is answered No).
# The program keeps running; the caller stops it. Returns false and reports
# when the start went wrong.
expect_window()
{
    local home="$1" label="$2" allow_prompt="${3:-}" status
    launch "$home" "$label"
    local outcome
    outcome="$(await_start)"
    if [ "$outcome" = prompt ]; then
        if [ "$allow_prompt" = allow-prompt ]; then
            note "$label: reminder shown (allowed here), answering No"
            answer_box Escape || true
            outcome="$(await_start)"
        else
            fail "$label: a message box appeared at start"
            answer_box Escape || true
            outcome="$(await_start)"
            [ "$outcome" = window ] && stop_program
            return 1
        fi
    fi
    case "$outcome" in
    window) ;;
    exited)
        wait "$PROGRAM_PID" 2>/dev/null && status=0 || status=$?
        fail "$label: the program ended before showing its window (status $status)"
        return 1
        ;;
    *)
        fail "$label: no input window within ${ORV_START_TIMEOUT}s ($outcome)"
        stop_program
        return 1
        ;;
    esac
    # Still alive a moment after the window came up: start-up is over.
    sleep 0.3
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        fail "$label: the program ended after showing its window"
        return 1
    fi
    if [ -n "$(message_box)" ]; then
        fail "$label: a message box is open next to the input window"
        return 1
    fi
    note "$label: input window shown, no message box"
    return 0
}

# expect_window, then stops the program.
start_and_stop()
{
    if expect_window "$@"; then
        stop_program
        return 0
    fi
    stop_program
    return 1
}
