#!/usr/bin/env bash
# Debian's own checker on the built package, pedantic: any error or warning
# fails; informational and pedantic notes are shown but pass.
#   check_lintian.sh <folder holding the .deb>
set -uo pipefail

folder=${1:?usage: check_lintian.sh <folder with the .deb>}
shopt -s nullglob
packages=("$folder"/*.deb)
if [ ${#packages[@]} -ne 1 ]; then
    echo "FAIL: expected one .deb in $folder, found ${#packages[@]}"
    exit 1
fi

report=$(lintian --pedantic --display-info --tag-display-limit 0 "${packages[0]}" 2>&1)
checked=$?
printf '%s\n' "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
    echo "FAIL: lintian reports errors or warnings"
    exit 1
fi
# Status 1 without any E: or W: line means lintian itself went wrong.
if [ "$checked" -ne 0 ]; then
    echo "FAIL: lintian ended with status $checked"
    exit 1
fi
echo "lintian: no error, no warning"
