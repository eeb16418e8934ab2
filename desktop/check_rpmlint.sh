#!/usr/bin/env bash
# rpmlint on the built RPM with the project's configuration (rpmlint.toml):
# any error or warning fails.
#   check_rpmlint.sh <folder holding the .rpm> <rpmlint.toml>
set -uo pipefail
# The tools' own words, whatever the desktop's language.
export LC_ALL=C.UTF-8 LANGUAGE=

folder=${1:?usage: check_rpmlint.sh <folder with the .rpm> <rpmlint.toml>}
config=${2:?usage: check_rpmlint.sh <folder with the .rpm> <rpmlint.toml>}
shopt -s nullglob
packages=("$folder"/*.rpm)
if [ ${#packages[@]} -ne 1 ]; then
    echo "FAIL: expected one .rpm in $folder, found ${#packages[@]}"
    exit 1
fi

report=$(rpmlint --config "$config" "${packages[0]}" 2>&1)
checked=$?
printf '%s\n' "$report"
if grep -qE ': [EW]: ' <<<"$report"; then
    echo "FAIL: rpmlint reports errors or warnings"
    exit 1
fi
if ! grep -qE '0 errors, 0 warnings' <<<"$report" || [ "$checked" -ne 0 ]; then
    echo "FAIL: rpmlint ended with status $checked"
    exit 1
fi
echo "rpmlint: no error, no warning"
