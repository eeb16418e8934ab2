#!/usr/bin/env bash
# A screen-reader journey, keys only: the built program under Xvfb and
# openbox with the desktop's screen reader, Orca, on a private AT-SPI bus.
# Orca's debug log records every line it speaks as "SPEECH OUTPUT"; the
# journey waits for the lines a blind user must hear, in the program's
# language:
#   - the first name box, as the window opens;
#   - the refusal's text, when Next is pressed with no names;
#   - the "Date Of Birth" group, when the focus enters the month list;
#   - "Your Vestral Number is: N", as the result window opens.
#
#   run_orca.sh <program> <translate helper> <log folder>
# Environment: ORCA_LANGUAGE (en, de, ...) and ORCA_LOCALE (en_US.UTF-8, ...).
#
# Run inside dbus-run-session (CTest does). Everything it starts is ended
# when it ends; a missing tool or a journey that cannot run fails, it is
# never skipped.
set -uo pipefail

program=$1
translate=$2
logs=$3
language=${ORCA_LANGUAGE:-en}
locale=${ORCA_LOCALE:-en_US.UTF-8}
# Each wait for a spoken line; the whole journey stays well under a minute.
wait_seconds=20

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in Xvfb openbox xdotool xprop orca dbus-daemon; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup-deps.sh installs it)"
done
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || fail "at-spi-bus-launcher is not installed (at-spi2-core)"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session bus: run inside dbus-run-session"
[ -x "$program" ] || fail "no program at $program"

mkdir -p "$logs"
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    sleep 0.3
    for pid in "${pids[@]}"; do
        kill -9 "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    cp "$work/orca.log" "$logs/orca-$language.log" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A private home: no settings of the user's, no Orca preferences.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=$locale LC_ALL=$locale LANGUAGE=$language
# Qt speaks to the AT-SPI bus without waiting to be asked by the desktop.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.err" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
export DISPLAY=:$(cat "$work/display")

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# Without a window manager nobody gives the new window the focus, and Orca,
# which follows the focus, would stay silent: wait until openbox manages the
# display.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not take the display"
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)

touch "$work/orca.log"
# Orca writes its log through a buffer of some kilobytes, flushed when full:
# started with its files opened line by line, each spoken line is in the
# log as it is spoken.
orca=$(command -v orca)
# Orca's own interpreter, named on its first line (not any other python3
# on the PATH).
interpreter=$(head -1 "$orca" | sed -e 's/^#! *//' -e 's/ .*//')
[ -x "$interpreter" ] || fail "Orca's interpreter $interpreter is missing"
"$interpreter" -c '
import builtins, runpy, sys
real_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode and not args:
        kwargs.setdefault("buffering", 1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
' "$orca" --replace --disable=braille --disable=braille-monitor --disable=main-window --disable=splash-window \
    --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
pids+=($!)
# Orca is ready once it has logged its start-up.
for _ in $(seq 150); do
    grep -q "ORCA: Startup complete" "$work/orca.log" 2>/dev/null && break
    kill -0 "${pids[-1]}" 2>/dev/null || fail "Orca ended at start: $(tail -5 "$work/orca.out")"
    sleep 0.1
done
grep -q "ORCA: Startup complete" "$work/orca.log" || fail "Orca did not start"

# A text as the program shows it in this language; English is the
# program's own.
shown() {
    if [ "$language" = en ]; then
        echo "${2//%1/${3:-}}"
    else
        "$translate" "$language" "$@"
    fi
}

# Waits until Orca has spoken a line holding the text since the mark.
mark=0
spoken_since_mark() {
    tail -c +"$((mark + 1))" "$work/orca.log" | grep "SPEECH OUTPUT" | grep -qF -- "$1"
}
expect_spoken() {
    local what=$1
    for _ in $(seq $((wait_seconds * 10))); do
        spoken_since_mark "$what" && { echo "heard: $what"; set_mark; return 0; }
        sleep 0.1
    done
    echo "--- spoken since the last step:" >&2
    tail -c +"$((mark + 1))" "$work/orca.log" | grep "SPEECH OUTPUT" >&2
    echo "--- the program's output:" >&2
    tail -20 "$work/program.out" >&2
    fail "Orca did not speak \"$what\""
}
set_mark() {
    mark=$(stat -c %s "$work/orca.log")
}
key() {
    xdotool key --delay 150 "$@"
}

first_name=$(shown frmMain "First Name")
refusal=$(shown frmMain "Please Enter Your First Name")
group=$(shown frmMain "Date Of Birth")
number=$("$program" --number --reading John 2000-01-15) || fail "the program computed no number"
result=$(shown ResultText "Your Vestral Number is: %1" "$number")
for text in "$first_name" "$refusal" "$group" "$number" "$result"; do
    [ -n "$text" ] || fail "a text to listen for is missing in $language"
done
[ "$language" = en ] || [ "$result" != "Your Vestral Number is: $number" ] || fail "no $language catalogue"

"$program" >"$work/program.out" 2>&1 &
pids+=($!)

# The window opens with the focus in the first name box.
expect_spoken "$first_name"

# Next with no names: Tab through the boxes and lists, entering the date
# group on the way, to Next, and Return on it.
key Tab Tab Tab
expect_spoken "$group"
key Tab Tab Tab
sleep 0.5
set_mark
key Return
expect_spoken "$refusal"
key Return
expect_spoken "$first_name"

# A whole entry: John Smith, born on the 15th of January 2000.
xdotool type --delay 100 john
key Tab Tab
xdotool type --delay 100 smith
key Tab Tab
for _ in $(seq 14); do key Down; done
key Tab
key End
for _ in $(seq 50); do key Up; done
key Tab
sleep 0.5
set_mark
key Return
expect_spoken "$result"

echo "PASS: the screen-reader journey in $language"
