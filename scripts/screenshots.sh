#!/usr/bin/env bash
# Makes the screenshots in docs/ from the real program: the input window
# with an entry, and the result window it leads to, in English, under Xvfb
# with openbox. The metainfo and the README show them.
#
# Usage: scripts/screenshots.sh [program]   (default: build/bin/orv-vestral-number)
# Needs Xvfb, openbox, xdotool, xwininfo and ImageMagick's import
# (scripts/setup-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-${ORV_BUILD_DIR:-$root/build}/bin/orv-vestral-number}"
out="$root/docs"
caption="Orv Vestral Number  v1.95"
# The input window's height below its menu bar, and points of its design in
# twips (15 to a pixel): the first and last name boxes and Next.
input_client_height=223
first_name=(1122 1342)
last_name=(5247 1342)
next=(5142 1927)

for tool in Xvfb openbox xdotool xwininfo import; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup-deps.sh installs it)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program: build it first (scripts/build.sh)" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/orv-shots.XXXXXX")"
pids=()
cleanup()
{
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for ((i = 0; i < 200; i++)); do
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
    sleep 0.05
done
grep -q '^[0-9][0-9]*$' "$work/display" || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

mkdir -p "$work/home/config" "$work/home/runtime"
chmod 700 "$work/home/runtime"
env -i HOME="$work/home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin XDG_CONFIG_HOME="$work/home/config" \
    XDG_RUNTIME_DIR="$work/home/runtime" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en QT_QPA_PLATFORM=xcb \
    "$program" >"$work/program.log" 2>&1 &
pids+=($!)

window()
{
    timeout 15 xdotool search --sync --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1
}
click()
{
    local id=$1 x=$2 y=$3 dy=$4
    xdotool mousemove --window "$id" $(((x + 7) / 15)) $(((y + 7) / 15 + dy)) click 1
    sleep 0.3
}

input=$(window) || { cat "$work/program.log" >&2; echo "no input window" >&2; exit 1; }
sleep 1
height=$(xwininfo -id "$input" | awk '/^ *Height:/ { print $2 }')
menu=$((height - input_client_height))
xdotool windowactivate --sync "$input" >/dev/null 2>&1 || true
click "$input" "${first_name[@]}" "$menu"
xdotool type --delay 40 "John"
click "$input" "${last_name[@]}" "$menu"
xdotool type --delay 40 "Smith"
# Month, day and year: 15 January 1990.
xdotool key --delay 30 Tab Home Tab Home
xdotool key --delay 20 --repeat 14 Down
xdotool key --delay 30 Tab Home
xdotool key --delay 20 --repeat 90 Down
sleep 0.5
import -frame -window "$input" "$out/input-window.png"

click "$input" "${next[@]}" "$menu"
for ((i = 0; i < 50; i++)); do
    result=$(window) || true
    [ -n "$result" ] && [ "$result" != "$input" ] && break
    sleep 0.2
done
[ -n "$result" ] && [ "$result" != "$input" ] || { echo "no result window after Next" >&2; exit 1; }
sleep 1
import -frame -window "$result" "$out/result-window.png"
echo "wrote $out/input-window.png and $out/result-window.png"
