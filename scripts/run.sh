#!/usr/bin/env bash
# Builds the program and starts it on the current display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORV_BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): start it from a desktop session, or under a virtual display with: xvfb-run -a $build/bin/orv-vestral-number" >&2
    exit 1
fi
exec "$build/bin/orv-vestral-number"
