#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (CMake preset "asan") into build-asan/ (or
# $ORV_ASAN_BUILD_DIR) and runs the whole CTest suite there. Any memory fault,
# any undefined behaviour and any leak in the program's own code fails the
# test it happens in. tests/lsan.supp lists the leaks that belong to
# libraries outside the program.
#
# Extra arguments go to ctest, e.g. scripts/sanitize.sh -L faults
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORV_ASAN_BUILD_DIR:-$root/build-asan}"

"$root/scripts/setup-deps.sh" all
if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset asan -B "$build")
fi
cmake --build "$build"

# Stop at the first report of each kind, with a stack; leaks are checked
# when each test process ends.
# Full stacks for allocations (Qt has no frame pointers), so that a leak
# names the function that made it.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:print_stacktrace=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

cd "$build"
ctest --output-on-failure --timeout 900 "$@"
