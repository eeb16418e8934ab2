#!/usr/bin/env bash
# The packages ./scripts/run.sh installs are a subset of those
# ./scripts/test.sh installs, and leave out the tools only the tests use.
# Each script's set is what its own calls of setup-deps.sh ask for (test.sh
# counted with the scripts it runs).
#   check-package-sets.sh [scripts folder]
set -uo pipefail
scripts=${1:-$(cd "$(dirname "$0")" && pwd)}
status=0

# The packages the setup-deps.sh calls in the given scripts install.
packages_of()
{
    local script line arguments
    for script in "$@"; do
        while IFS= read -r line; do
            arguments=$(sed -E 's/.*setup-deps\.sh"?//' <<<"$line")
            # shellcheck disable=SC2086
            "$scripts/setup-deps.sh" $arguments --list || echo "FAIL: setup-deps.sh$arguments --list"
        done < <(grep -E '^[^#]*scripts/setup-deps\.sh' "$scripts/$script")
    done | sort -u
}

run_set=$(packages_of run.sh)
test_set=$(packages_of test.sh build.sh sanitize.sh fuzz-smoke.sh)
[ -n "$run_set" ] || { echo "FAIL: run.sh installs no packages through setup-deps.sh"; status=1; }
[ -n "$test_set" ] || { echo "FAIL: test.sh installs no packages through setup-deps.sh"; status=1; }

extra=$(comm -23 <(echo "$run_set") <(echo "$test_set"))
if [ -n "$extra" ]; then
    echo "FAIL: run.sh installs packages test.sh does not:" $extra
    status=1
fi
for tool in xvfb xdotool openbox imagemagick tesseract-ocr clang libbenchmark-dev lintian rpm rpmlint appstream; do
    if grep -qx -- "$tool" <<<"$run_set"; then
        echo "FAIL: run.sh installs $tool, which only the tests need"
        status=1
    fi
done
for package in cmake g++ qt6-base-dev; do
    grep -qx -- "$package" <<<"$run_set" || { echo "FAIL: run.sh does not install $package"; status=1; }
done

[ "$status" -eq 0 ] && echo "run.sh: $(wc -l <<<"$run_set") packages, all among test.sh's $(wc -l <<<"$test_set")"
exit "$status"
