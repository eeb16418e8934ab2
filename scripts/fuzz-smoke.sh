#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $ORV_FUZZ_BUILD_DIR) and runs
# a short bounded pass of each over its seed corpus and regression inputs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORV_FUZZ_BUILD_DIR:-$root/build-fuzz}"

"$root/scripts/setup-deps.sh" all
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DORV_BUILD_FUZZ=ON -DORV_BUILD_TESTS=OFF -DORV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target orv_fuzzers
cd "$build"
ctest -L fuzz --output-on-failure
