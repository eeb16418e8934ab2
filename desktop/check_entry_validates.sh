#!/usr/bin/env bash
# desktop-file-validate on the desktop entry: any line it prints fails, hints
# included, except one. SingleMainWindow is a key of the desktop entry
# format 1.5, which Debian 12's validator (0.26) does not know yet and calls
# an extension; newer validators accept it.
#   check_entry_validates.sh <desktop entry>
set -uo pipefail
# The tools' own words, whatever the desktop's language.
export LC_ALL=C.UTF-8 LANGUAGE=

entry=${1:?usage: check_entry_validates.sh <desktop entry>}
report=$(desktop-file-validate "$entry" 2>&1)
printf '%s\n' "$report"
unknown_key='file contains key "SingleMainWindow" in group "Desktop Entry", '
unknown_key+='but keys extending the format should start with "X-"'
others=$(grep -v -F -- "$unknown_key" <<<"$report" | grep -v '^$')
if [ -n "$others" ]; then
    echo "FAIL: desktop-file-validate complains"
    exit 1
fi
echo "desktop entry: valid"
