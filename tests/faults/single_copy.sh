#!/usr/bin/env bash
# The single-copy lock. A lock left behind by a copy killed with SIGKILL must
# not keep the next start out; twenty copies started at once must leave
# exactly one running, the others each saying so in a message box and ending
# once it is answered. Without a usable runtime folder the lock falls back to
# the shared temporary folder, where another user may have planted a folder
# of that name with a pipe, a link to /dev/zero or a lock naming a live
# process, or made that folder's name a link that it keeps turning: the
# program must still start, unguarded (as "nobody", with root as the other
# user).

source "$(dirname "$0")/faultlib.sh"
require_tools
start_display

readonly COPIES=20

# --- a lock left by a killed copy -----------------------------------------
home="$(new_home)"
if expect_window "$home" killed-copy; then
    lock="$home/runtime/orv-vestral-number.lock"
    [ -e "$lock" ] || fail "killed-copy: no lock file at $lock while the program runs"
    kill -KILL "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    [ -e "$lock" ] && note "killed-copy: the lock file stayed behind, as it does after SIGKILL"
    start_and_stop "$home" start-after-killed-copy || true
else
    stop_program
fi

# --- twenty copies at once ------------------------------------------------
home="$(new_home)"
pids=()
for ((i = 1; i <= COPIES; i++)); do
    launch "$home" "copy-$i"
    pids+=("$PROGRAM_PID")
done

alive_count()
{
    local pid count=0
    for pid in "${pids[@]}"; do
        kill -0 "$pid" 2>/dev/null && count=$((count + 1))
    done
    echo "$count"
}

# Answer every refusal as it appears, until one copy is left with its window.
# A box that is still there a second after its answer (the key went to a
# window that took the focus meanwhile) is answered again.
declare -A answered=()
declare -A answered_at=()
deadline=$((SECONDS + 4 * ORV_START_TIMEOUT))
while ((SECONDS < deadline)); do
    for box in $(xdotool search --onlyvisible --name "$ORV_BOX_PATTERN" 2>/dev/null); do
        [ -n "${answered_at[$box]:-}" ] && ((SECONDS - answered_at[$box] < 1)) && continue
        answered[$box]=1
        answered_at[$box]=$SECONDS
        xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null || true
        xdotool key --clearmodifiers --window "$box" Return 2>/dev/null || true
    done
    if [ "$(alive_count)" -le 1 ] && [ -n "$(input_window)" ]; then
        break
    fi
    sleep 0.1
done

sleep 0.5
survivors="$(alive_count)"
windows="$(xdotool search --onlyvisible --name "$ORV_WINDOW_PATTERN" 2>/dev/null | wc -l)"
note "twenty-copies: ${#answered[@]} message box(es) answered, $survivors copy(ies) running, $windows input window(s)"
[ "$survivors" -eq 1 ] || fail "twenty-copies: $survivors copies keep running, not exactly one"
[ "$windows" -eq 1 ] || fail "twenty-copies: $windows input windows are shown, not exactly one"
[ "${#answered[@]}" -eq $((COPIES - 1)) ] \
    || fail "twenty-copies: ${#answered[@]} refusals shown, expected $((COPIES - 1))"
if [ "$windows" -eq 1 ]; then
    owner="$(xdotool getwindowpid "$(input_window)" 2>/dev/null || true)"
    kill -0 "$owner" 2>/dev/null || fail "twenty-copies: the shown input window's process is gone"
fi
# Every refused copy ended by itself, without a crash.
for pid in "${pids[@]}"; do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null && status=0 || status=$?
        [ "$status" -eq 0 ] || fail "twenty-copies: a refused copy ended with status $status"
    fi
done
for pid in "${pids[@]}"; do
    stop_program "$pid"
done

# --- a lock folder planted by another user --------------------------------
if run_as_nobody; then
    nobody_uid="$(id -u nobody)"
    for planted in pipe link-to-dev-zero live-lock; do
        home="$(new_home)"
        chown -R nobody "$home"
        # A shared temporary folder in which root made both the runtime folder
        # the toolkit falls back to and the program's own fallback folder.
        shared="$FAULT_WORK/shared-$planted"
        mkdir -m 1777 "$shared"
        mkdir -m 700 "$shared/runtime-nobody"
        mkdir -m 755 "$shared/orv-vestral-number-$nobody_uid"
        lock="$shared/orv-vestral-number-$nobody_uid/orv-vestral-number.lock"
        case "$planted" in
        pipe) mkfifo -m 666 "$lock" ;;
        link-to-dev-zero) ln -s /dev/zero "$lock" ;;
        live-lock) printf '1\norv-vestral-number\n\n' >"$lock" && chmod 644 "$lock" ;;
        esac
        ORV_EXTRA_ENV=("XDG_RUNTIME_DIR=$shared/runtime-nobody" "TMPDIR=$shared")
        start_and_stop "$home" "planted-$planted" || true
    done

    # The fallback folder's name as a link that the other user turns, as
    # fast as it can, between this user's own private folder and a folder of
    # theirs holding a pipe named like the lock, while the program is started
    # again and again: a check made through the name may see the one and the
    # lock open the other, and a start blocks in opening the pipe. The name
    # must be the folder itself, and no start may block.
    home="$(new_home)"
    chown -R nobody "$home"
    shared="$FAULT_WORK/shared-flipped-link"
    mkdir -m 1777 "$shared"
    mkdir -m 700 "$shared/runtime-nobody"
    mkdir -m 700 "$shared/own-folder"
    chown nobody "$shared/own-folder"
    mkdir -m 755 "$shared/trap"
    mkfifo -m 666 "$shared/trap/orv-vestral-number.lock"
    link="$shared/orv-vestral-number-$nobody_uid"
    ln -s "$shared/own-folder" "$link"
    # Each turn replaces the link in one step (rename), as an attacker would,
    # so that the name never stands empty; perl turns it thousands of times
    # a second, as a small program would.
    flippers=()
    for turner in 1 2; do
        perl -e 'my ($link, $own, $trap, $spare) = @ARGV;
                 while (1) {
                     symlink($trap, $spare) && rename($spare, $link);
                     symlink($own, $spare) && rename($spare, $link);
                 }' "$link" "$shared/own-folder" "$shared/trap" "$shared/turning-$turner" &
        flippers+=("$!")
        FAULT_PIDS+=("$!")
    done
    ORV_EXTRA_ENV=("XDG_RUNTIME_DIR=$shared/runtime-nobody" "TMPDIR=$shared")
    for ((i = 1; i <= 25; i++)); do
        start_and_stop "$home" "flipped-link-$i" || true
    done
    for turner in "${flippers[@]}"; do
        kill "$turner" 2>/dev/null || true
        wait "$turner" 2>/dev/null || true
    done

    ORV_EXTRA_ENV=()
    ORV_RUN_AS=()
    unset ORV_PROGRAM_TO_RUN
fi

finish
