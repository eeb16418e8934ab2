#!/usr/bin/env bash
# Configures and builds the project with every test into build/ (or
# $ORV_BUILD_DIR), after installing all the packages the tests need. A build
# folder that scripts/run.sh made for the program alone gets the tests added.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORV_BUILD_DIR:-$root/build}"

"$root/scripts/setup-deps.sh" all
if [ ! -f "$build/CMakeCache.txt" ] || grep -q '^ORV_PROGRAM_ONLY:BOOL=ON' "$build/CMakeCache.txt"; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_PROGRAM_ONLY=OFF "$@"
fi
cmake --build "$build"
