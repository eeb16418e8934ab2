#!/usr/bin/env bash
# Builds the program alone and starts it on the current display: installs
# only the packages building and running it needs (scripts/setup-deps.sh
# program) and configures a new build folder with ORV_PROGRAM_ONLY, which
# leaves the tests, benchmarks and fuzzers out. A build folder that
# scripts/test.sh made is used as it is; only the program is built in it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORV_BUILD_DIR:-$root/build}"

"$root/scripts/setup-deps.sh" program
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_PROGRAM_ONLY=ON
fi
cmake --build "$build" --target orv-vestral-number
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): start it from a desktop session, or under a virtual display (apt-get install xvfb) with: xvfb-run -a $build/bin/orv-vestral-number" >&2
    exit 1
fi
exec "$build/bin/orv-vestral-number"
