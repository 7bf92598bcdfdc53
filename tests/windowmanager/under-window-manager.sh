#!/usr/bin/env bash
# Runs a test program under a real X server and window manager: Xvfb on a
# free display and openbox, which frames the windows as a desktop does. Both
# are ended when the program ends; no step waits without a limit.
#     under-window-manager.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup" >&2; exit 1; }
done

work=$(mktemp -d)
server=
manager=
finish() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$work/display" || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# A window mapped before openbox manages the display keeps no frame in Qt's
# eyes, so the program starts only once openbox says it runs.
openbox --sm-disable --startup "touch $work/managing" >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 300); do
    [ -e "$work/managing" ] && break
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.1
done
[ -e "$work/managing" ] || { cat "$work/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }

unset WAYLAND_DISPLAY
status=0
QT_QPA_PLATFORM=xcb timeout 150 "$@" || status=$?
if [ "$status" -ne 0 ] && [ -s "$work/openbox.log" ]; then
    echo "-- openbox said:" >&2
    cat "$work/openbox.log" >&2
fi
exit "$status"
