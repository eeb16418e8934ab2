#!/usr/bin/env bash
# A settings store the program cannot use: its folder read-only, its file
# unwritable, or the file full of binary garbage. Every start must show the
# input window without a crash, and a second start must not ask the update
# question again: a question whose answer cannot be kept would otherwise come
# back at every start.
#
# chmod does not stop root, so under root the read-only cases run the
# program as the user "nobody" (setpriv), and two cases that hold for any
# user stand beside them: a plain file where the settings folder belongs,
# and a folder where the settings file belongs.

source "$(dirname "$0")/faultlib.sh"
require_tools

# The stored form of a text: each character's code plus 85, kept by the
# store as UTF-8 (all program texts are ASCII, so every code lands in
# U+0080..U+00FF).
encoded()
{
    local text="$1" i code
    for ((i = 0; i < ${#text}; i++)); do
        printf -v code '%d' "'${text:i:1}"
        code=$((code + 85))
        printf "\\x$(printf '%02X' $((0xC0 | (code >> 6))))\\x$(printf '%02X' $((0x80 | (code & 0x3F))))"
    done
}

# A settings file whose "Duration" entry holds a date long past, so that the
# reminder is due: en_US writes dates as M/d/yyyy.
write_due_entry()
{
    mkdir -p "$(dirname "$1")"
    {
        printf '[Settings]\n'
        printf '%%99%%CA%%C7%%B6%%C9%%BE%%C4%%C3='
        encoded "1/2/2020"
        printf '\n'
    } >"$1"
}

# Every byte value in turn, repeated: controls, NULs, invalid UTF-8.
all_bytes()
{
    local repeat="$1" i chunk=""
    for ((i = 0; i < 256; i++)); do
        chunk+="\\x$(printf '%02X' "$i")"
    done
    for ((i = 0; i < repeat; i++)); do
        printf "$chunk"
    done
}

# Two starts on one home: the first may ask when the stored date is due, the
# second never may.
two_starts()
{
    local home="$1" label="$2" first_may_ask="${3:-}"
    start_and_stop "$home" "$label-1" "$first_may_ask" || true
    start_and_stop "$home" "$label-2" || true
}

start_display

# --- binary garbage in the settings file --------------------------------
home="$(new_home)"
mkdir -p "$(settings_dir "$home")"
all_bytes 16 >"$(settings_file "$home")"
two_starts "$home" garbage-all-bytes

home="$(new_home)"
mkdir -p "$(settings_dir "$home")"
{ printf '[Settings]\n%%99%%CA%%C7%%B6%%C9%%BE%%C4%%C3='; all_bytes 4; printf '\n'; } >"$(settings_file "$home")"
two_starts "$home" garbage-entry-value

home="$(new_home)"
mkdir -p "$(settings_dir "$home")"
head -c 65536 /dev/zero >"$(settings_file "$home")"
two_starts "$home" garbage-nul-bytes

home="$(new_home)"
mkdir -p "$(settings_dir "$home")"
all_bytes 4096 >"$(settings_file "$home")"
two_starts "$home" garbage-one-mebibyte

# A due date followed by garbage: the one question is fair, but answering it
# must be kept.
home="$(new_home)"
write_due_entry "$(settings_file "$home")"
all_bytes 8 >>"$(settings_file "$home")"
two_starts "$home" due-date-then-garbage allow-prompt

# --- a store nobody can write, for any user -----------------------------
home="$(new_home)"
printf 'not a folder\n' >"$home/config/orv-vestral-number"
two_starts "$home" file-in-place-of-folder

home="$(new_home)"
mkdir -p "$(settings_file "$home")"
two_starts "$home" folder-in-place-of-file

# --- read-only folder and unwritable file, by permission ----------------
run_as_other=""
run_as_nobody && run_as_other=yes

# A home whose folders belong to the user that runs the program.
permission_home()
{
    local home
    home="$(new_home)"
    [ -n "$run_as_other" ] && chown -R nobody "$home"
    printf '%s\n' "$home"
}

if [ "$(id -u)" -ne 0 ] || [ -n "$run_as_other" ]; then
    home="$(permission_home)"
    mkdir -p "$(settings_dir "$home")"
    [ -n "$run_as_other" ] && chown nobody "$(settings_dir "$home")"
    chmod 555 "$(settings_dir "$home")"
    two_starts "$home" read-only-empty-folder

    home="$(permission_home)"
    write_due_entry "$(settings_file "$home")"
    [ -n "$run_as_other" ] && chown -R nobody "$(settings_dir "$home")"
    chmod 555 "$(settings_dir "$home")"
    two_starts "$home" read-only-folder-due-date allow-prompt

    home="$(permission_home)"
    write_due_entry "$(settings_file "$home")"
    [ -n "$run_as_other" ] && chown -R nobody "$(settings_dir "$home")"
    chmod 444 "$(settings_file "$home")"
    two_starts "$home" read-only-file-due-date allow-prompt

    home="$(permission_home)"
    write_due_entry "$(settings_file "$home")"
    [ -n "$run_as_other" ] && chown -R nobody "$(settings_dir "$home")"
    chmod 000 "$(settings_file "$home")"
    two_starts "$home" unreadable-file

    ORV_RUN_AS=()
fi

finish
