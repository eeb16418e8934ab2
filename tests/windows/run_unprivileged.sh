#!/bin/sh
# Runs a test executable as the unprivileged user nobody, for cases that
# root passes by right (writing into a read-only folder):
#   run_unprivileged.sh <test executable> [<test arguments>...]
# Skips (status 77) when not run as root, since the ordinary run already
# covered those cases, or when nobody cannot reach the executable.
test_program=$1
shift
[ "$(id -u)" -eq 0 ] || { echo "not root: the ordinary run covers these cases"; exit 77; }
command -v setpriv >/dev/null || { echo "setpriv is missing"; exit 77; }
as_nobody() {
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
}
as_nobody test -x "$test_program" || { echo "nobody cannot reach $test_program"; exit 77; }
home=$(mktemp -d)
chown 65534:65534 "$home"
HOME=$home TMPDIR=$home as_nobody "$test_program" "$@"
status=$?
rm -rf "$home"
exit $status
