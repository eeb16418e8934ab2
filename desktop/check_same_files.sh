#!/usr/bin/env bash
# The .deb and the RPM hold the same files with the same permissions.
#   check_same_files.sh <folder with the .deb> <folder with the .rpm>
set -uo pipefail
shopt -s nullglob
debs=("${1:?usage: check_same_files.sh <deb folder> <rpm folder>}"/*.deb)
rpms=("${2:?usage: check_same_files.sh <deb folder> <rpm folder>}"/*.rpm)
if [ ${#debs[@]} -ne 1 ] || [ ${#rpms[@]} -ne 1 ]; then
    echo "FAIL: expected one .deb and one .rpm, found ${debs[*]} and ${rpms[*]}"
    exit 1
fi
deb_files=$(dpkg-deb -c "${debs[0]}" | awk '/^-/ { sub(/^\.\//, "/", $6); print $1, $6 }' | sort)
rpm_files=$(rpm -qp --nosignature --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "${rpms[0]}" | grep '^-' | sort)
if [ -z "$deb_files" ] || [ "$deb_files" != "$rpm_files" ]; then
    echo "FAIL: the packages' files differ (< .deb, > .rpm):"
    diff <(echo "$deb_files") <(echo "$rpm_files")
    exit 1
fi
echo "same $(wc -l <<<"$deb_files") files in both packages:"
echo "$deb_files"
