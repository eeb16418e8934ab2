#!/usr/bin/env bash
# Unpacks the built .deb into a private root and starts the program from it
# on a private X display: the packaged binary must map its input window.
#   check_deb_starts.sh <folder holding the .deb>
set -uo pipefail

folder=${1:?usage: check_deb_starts.sh <folder with the .deb>}
shopt -s nullglob
packages=("$folder"/*.deb)
if [ ${#packages[@]} -ne 1 ]; then
    echo "FAIL: expected one .deb in $folder, found ${#packages[@]}" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orv-deb-start.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

dpkg -x "${packages[0]}" "$work/root" || { echo "FAIL: dpkg -x ${packages[0]}" >&2; exit 1; }
program="$work/root/usr/bin/orv-vestral-number"
[ -x "$program" ] || { echo "FAIL: $program missing or not executable" >&2; exit 1; }
if ldd "$program" | grep -q 'not found'; then
    echo "FAIL: unresolved libraries:" >&2
    ldd "$program" | grep 'not found' >&2
    exit 1
fi

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "FAIL: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"

mkdir -p "$work/home" "$work/config" "$work/data" "$work/runtime"
chmod 0700 "$work/runtime"
env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

if window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orv Vestral Number  v1\.95$' 2>/dev/null | head -n1) \
        && [ -n "$window" ]; then
    geometry=$(xdotool getwindowgeometry "$window" | tr '\n' ' ')
    echo "PASS: the packaged program mapped its window $window: $geometry"
    exit 0
fi
echo "FAIL: the packaged program mapped no window 'Orv Vestral Number  v1.95' within 20 s" >&2
kill -0 "$program_pid" 2>/dev/null || echo "  (the program had already ended)" >&2
cat "$work/program.log" >&2
exit 1
