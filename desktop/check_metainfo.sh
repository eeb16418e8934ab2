#!/usr/bin/env bash
# The AppStream metainfo under appstreamcli's pedantic validation, its
# network checks off: every issue fails except those of the maker's example
# site, which no validator can resolve (its .example name is no registered
# top-level domain, its pages are plain http) and of the component id the
# desktop entry shares. And what software centres show must be there: each
# screenshot a file in docs/ made by scripts/screenshots.sh, the bug tracker
# and source addresses, the controls and a content rating.
#   check_metainfo.sh <metainfo> <docs folder>
set -uo pipefail
# The tools' own words, whatever the desktop's language.
export LC_ALL=C.UTF-8 LANGUAGE=

metainfo=${1:?usage: check_metainfo.sh <metainfo> <docs folder>}
docs=${2:?usage: check_metainfo.sh <metainfo> <docs folder>}
status=0

report=$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1)
printf '%s\n' "$report"
# Issues of the example site and of the id: the id is the reverse name of
# the site, with the program's name in capitals as the desktop entry's file.
allowed='cid-maybe-not-rdns|cid-contains-uppercase-letter|url-not-secure|screenshot-media-url-not-secure'
others=$(grep -E '^[EWIP]: ' <<<"$report" | awk '{ print $3 }' | grep -vxE "$allowed")
if [ -n "$others" ]; then
    echo "FAIL: appstreamcli reports:" $others
    status=1
fi
grep -q 'Validation was successful' <<<"$report" || { echo "FAIL: validation did not succeed"; status=1; }

images=$(grep -oE '<image[^>]*>[^<]+</image>' "$metainfo" | sed -E 's/<[^>]+>//g')
[ -n "$images" ] || { echo "FAIL: no screenshots"; status=1; }
for image in $images; do
    file="$docs/$(basename "$image")"
    file "$file" 2>/dev/null | grep -q 'PNG image data' || { echo "FAIL: $image is not a PNG file in $docs"; status=1; }
done
for needed in '<url type="bugtracker">' '<url type="vcs-browser">' '<control>keyboard</control>' \
    '<control>pointing</control>' '<content_attribute id="money-advertising">' '<screenshot type="default">'; do
    grep -qF -- "$needed" "$metainfo" || { echo "FAIL: the metainfo has no $needed"; status=1; }
done

[ "$status" -eq 0 ] && echo "metainfo: only the example site's and the id's notes remain"
exit "$status"
