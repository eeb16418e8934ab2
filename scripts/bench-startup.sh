#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt 6 window
# built with the same flags, under Xvfb with openbox.
#
# For each start, bench_startup_probe takes the time just before the process
# is created and stops at the X server's MapNotify of the window with the
# program's caption (about 1 ms resolution), then reads the process's peak
# resident memory (VmHWM) after a settling pause and kills it. The program,
# the bare window and the bare window with one label (the share any text
# costs: the font database and a font face) are started in turn, the order
# reversed every other round, from fresh user folders each time, so the
# program always meets a first run without a reminder and never a stale
# lock.
#
# Usage: scripts/bench-startup.sh [starts-per-program]   (default 21)
# Build folder: build/ or $ORV_BUILD_DIR (configured if needed).
# ORV_BENCH_BASELINE=<program>: another build of the program (an earlier
# commit, say) started in the same rounds, for a before/after comparison
# from one interleaved run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORV_BUILD_DIR:-$root/build}"
runs="${1:-21}"
settle_ms="${ORV_BENCH_SETTLE_MS:-400}"
caption="Orv Vestral Number  v1.95"

if [ "$runs" -lt 15 ]; then
    echo "at least 15 starts per program" >&2
    exit 2
fi

for tool in Xvfb openbox xprop timeout; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup-deps.sh installs it)" >&2; exit 1; }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target orv-vestral-number bench_bare_window bench_text_window bench_startup_probe
if grep -q '^ORV_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "note: $build is a sanitizer build; its figures are not the program's" >&2
fi

program="$build/bin/orv-vestral-number"
baseline="${ORV_BENCH_BASELINE:-}"
bare="$build/bin/bench_bare_window"
text="$build/bin/bench_text_window"
probe="$build/bin/bench_startup_probe"

work="$(mktemp -d "${TMPDIR:-/tmp}/orv-bench.XXXXXX")"
x_pid=""
wm_pid=""
cleanup()
{
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
x_pid=$!
for ((i = 0; i < 200; i++)); do
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
    sleep 0.05
done
grep -q '^[0-9][0-9]*$' "$work/display" || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
display=":$(cat "$work/display")"
DISPLAY="$display" openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for ((i = 0; i < 100; i++)); do
    DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

# One start from fresh user folders; appends "<ms> <kB>" to the named list.
measure()
{
    local name="$1" binary="$2" home
    home="$(mktemp -d "$work/home.XXXXXX")"
    mkdir -p "$home/config" "$home/runtime"
    chmod 700 "$home/runtime"
    local result
    if ! result="$(timeout 60 env -i HOME="$home" DISPLAY="$display" PATH=/usr/bin:/bin \
        XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
        LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb \
        "$probe" "$caption" "$settle_ms" "$binary" 2>"$work/probe.err")"; then
        echo "start of $name failed: $(cat "$work/probe.err")" >&2
        exit 1
    fi
    echo "$result" >>"$work/$name"
    rm -rf "$home"
}

# One start of each to warm the file cache, not counted.
measure warmup "$program"
measure warmup "$bare"
measure warmup "$text"
[ -n "$baseline" ] && measure warmup "$baseline"

for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
        measure program "$program"
        [ -n "$baseline" ] && measure baseline "$baseline"
        measure bare "$bare"
        measure text "$text"
    else
        measure text "$text"
        measure bare "$bare"
        [ -n "$baseline" ] && measure baseline "$baseline"
        measure program "$program"
    fi
done

median()
{
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

program_ms="$(cut -d' ' -f1 "$work/program" | median)"
bare_ms="$(cut -d' ' -f1 "$work/bare" | median)"
text_ms="$(cut -d' ' -f1 "$work/text" | median)"
program_kb="$(cut -d' ' -f2 "$work/program" | median)"
bare_kb="$(cut -d' ' -f2 "$work/bare" | median)"
text_kb="$(cut -d' ' -f2 "$work/text" | median)"

printf 'starts per program: %d (interleaved, fresh user folders, Xvfb + openbox)\n' "$runs"
printf '%-22s %12s %14s\n' "" "map (ms)" "peak RSS (MiB)"
printf '%-22s %12.1f %14.1f\n' "orv-vestral-number" "$program_ms" "$(awk -v k="$program_kb" 'BEGIN { print k / 1024 }')"
printf '%-22s %12.1f %14.1f\n' "bare Qt window" "$bare_ms" "$(awk -v k="$bare_kb" 'BEGIN { print k / 1024 }')"
printf '%-22s %12.1f %14.1f\n' "bare window + a label" "$text_ms" "$(awk -v k="$text_kb" 'BEGIN { print k / 1024 }')"
awk -v pm="$program_ms" -v bm="$bare_ms" -v pk="$program_kb" -v bk="$bare_kb" \
    'BEGIN { printf "ratio program / bare:  time %.3f  memory %.3f  (aim: at most 1.15 and 1.10)\n", pm / bm, pk / bk }'
awk -v pm="$program_ms" -v tm="$text_ms" -v pk="$program_kb" -v tk="$text_kb" \
    'BEGIN { printf "ratio program / bare window with text:  time %.3f  memory %.3f\n", pm / tm, pk / tk }'
if [ -n "$baseline" ]; then
    baseline_ms="$(cut -d' ' -f1 "$work/baseline" | median)"
    baseline_kb="$(cut -d' ' -f2 "$work/baseline" | median)"
    printf '%-22s %12.1f %14.1f\n' "baseline program" "$baseline_ms" "$(awk -v k="$baseline_kb" 'BEGIN { print k / 1024 }')"
    awk -v pm="$baseline_ms" -v bm="$bare_ms" -v pk="$baseline_kb" -v bk="$bare_kb" \
        'BEGIN { printf "ratio baseline / bare:  time %.3f  memory %.3f\n", pm / bm, pk / bk }'
fi
if [ -n "${ORV_BENCH_RAW:-}" ]; then
    echo "raw (ms kB):"
    paste "$work/program" "$work/bare" "$work/text" \
        | awk '{ printf "  program %8.2f %7d   bare %8.2f %7d   text %8.2f %7d\n", $1, $2, $3, $4, $5, $6 }'
fi
