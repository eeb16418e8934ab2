#!/usr/bin/env bash
# Builds everything and runs every test:
#   1. the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer
#      (build-asan/),
#   2. a short bounded run of each libFuzzer target (build-fuzz/),
#   3. the whole suite in the normal build (build/): unit and widget tests,
#      fault tests and end-to-end journeys in a real window under Xvfb, and
#      the desktop and packaging checks.
# ORV_QUICK=1 runs step 3 only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORV_BUILD_DIR:-$root/build}"

"$root/scripts/setup-deps.sh" all

if [ "${ORV_QUICK:-0}" != "1" ]; then
    echo "== Whole suite under AddressSanitizer and UndefinedBehaviorSanitizer"
    "$root/scripts/sanitize.sh"
    echo "== Short fuzzing runs"
    "$root/scripts/fuzz-smoke.sh"
fi

echo "== Whole suite"
"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure --timeout 600
