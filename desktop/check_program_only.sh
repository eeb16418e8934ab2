#!/usr/bin/env bash
# A build folder configured with ORV_PROGRAM_ONLY=ON, as scripts/run.sh
# makes it, holds the program and no test, benchmark or fuzzer.
#   check_program_only.sh <source folder> <work folder>
set -uo pipefail

source=${1:?usage: check_program_only.sh <source> <work folder>}
work=${2:?usage: check_program_only.sh <source> <work folder>}
rm -rf "$work"
if ! cmake -S "$source" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_PROGRAM_ONLY=ON \
    >"$work.log" 2>&1; then
    cat "$work.log"
    echo "FAIL: configuring with ORV_PROGRAM_ONLY=ON failed"
    exit 1
fi
targets=$(ninja -C "$work" -t targets all | sed 's/:.*//')
status=0
grep -qx 'bin/orv-vestral-number' <<<"$targets" || { echo "FAIL: no program target"; status=1; }
others=$(grep -E '(^|/)(tst_|bench_|fuzz_)[^/]*$' <<<"$targets")
if [ -n "$others" ]; then
    echo "FAIL: targets beyond the program:" $others
    status=1
fi
if [ -f "$work/CTestTestfile.cmake" ] && ctest --test-dir "$work" -N | grep -q 'Test *#'; then
    echo "FAIL: the program-only build has tests:"
    ctest --test-dir "$work" -N
    status=1
fi
rm -rf "$work" "$work.log"
[ "$status" -eq 0 ] && echo "program-only build: the program and no test, benchmark or fuzzer"
exit "$status"
