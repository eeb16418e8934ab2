#!/usr/bin/env bash
# The manual page renders at 80 columns without a single warning from man or
# groff, and documents every option the program's own help lists.
#   check_manpage.sh <manual page source> <program>
set -uo pipefail

page=${1:?usage: check_manpage.sh <page> <program>}
program=${2:?usage: check_manpage.sh <page> <program>}
work=$(mktemp -d "${TMPDIR:-/tmp}/orv-man.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0

MANWIDTH=80 LANG=C.UTF-8 man --warnings -l "$page" >"$work/page.txt" 2>"$work/warnings.txt"
rendered=$?
if [ "$rendered" -ne 0 ] || [ -s "$work/warnings.txt" ]; then
    echo "FAIL: man --warnings -l $page (status $rendered):"
    cat "$work/warnings.txt"
    status=1
fi
# Any line wider than the page was set to is a layout fault.
if awk 'length > 80 { found = 1; print "FAIL: wider than 80 columns: " $0 } END { exit !found }' "$work/page.txt"; then
    status=1
fi

env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "$program" --help >"$work/help.txt" 2>&1
options=$(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' "$work/help.txt" | sed 's/^[ ,]*//' | sort -u)
[ -n "$options" ] || { echo "FAIL: no options in the program's help"; cat "$work/help.txt"; status=1; }
for option in $options; do
    # The page writes its minus signs as \-.
    grep -qF -- "${option//-/\\-}" "$page" || { echo "FAIL: the manual page does not mention $option"; status=1; }
done

for section in NAME SYNOPSIS DESCRIPTION "KEEPING A READING" OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES \
    "REPORTING BUGS" COPYRIGHT "SEE ALSO"; do
    grep -q "^$section\$" "$work/page.txt" || { echo "FAIL: no $section section"; status=1; }
done

[ "$status" -eq 0 ] && echo "manual page renders cleanly and documents: $(echo $options)"
exit "$status"
