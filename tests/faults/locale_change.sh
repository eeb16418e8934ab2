#!/usr/bin/env bash
# The system locale changed between two runs. The stored date is written in
# ISO form, which every locale reads as the same day, so no start after a
# change asks anything. Every order of the three locales is tried, each from
# a fresh store.
#
# Qt takes the locale from LC_ALL and LANG; it needs no system locale data
# for it.

source "$(dirname "$0")/faultlib.sh"
require_tools
start_display

readonly LOCALES=(C de_DE.UTF-8 en_US.UTF-8)
readonly ORDERS=("0 1 2" "0 2 1" "1 0 2" "1 2 0" "2 0 1" "2 1 0")

for order in "${ORDERS[@]}"; do
    home="$(new_home)"
    read -r -a indices <<<"$order"
    names=()
    for index in "${indices[@]}"; do names+=("${LOCALES[index]}"); done
    label="$(IFS=-; echo "${names[*]}")"
    first=yes
    for locale in "${names[@]}"; do
        ORV_LANG="$locale"
        if [ -n "$first" ]; then
            # A fresh store: the first start never asks.
            start_and_stop "$home" "$label/$locale-first-run" || true
            first=""
        else
            start_and_stop "$home" "$label/$locale-after-change" || true
        fi
        start_and_stop "$home" "$label/$locale-again" || true
    done
done

finish
