#!/bin/sh
# Runs a test on a fresh X server (Xvfb) with a screen of the given size,
# with the openbox window manager where asked, so that windows get the
# frame that a desktop gives them and learn it only once shown.
#
#   on_x_server.sh WIDTHxHEIGHT [--window-manager] COMMAND [ARGUMENTS...]
set -eu
size=$1
shift
manager=
if [ "${1:-}" = --window-manager ]; then
    manager=openbox
    shift
fi
for tool in Xvfb ${manager:+openbox xprop}; do
    command -v "$tool" >/dev/null || { echo "on_x_server.sh: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
server=
manager_pid=
stop() {
    for pid in $manager_pid $server; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT

# Waits up to five seconds for a condition.
await() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || { echo "on_x_server.sh: $2" >&2; exit 1; }
        sleep 0.05
    done
}

# The server picks a free display itself (tests run in parallel) and
# writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
await '[ -s "$work/display" ]' "Xvfb did not start: $(cat "$work/server.log")"
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The window manager names itself on the root window once it manages windows.
if [ -n "$manager" ]; then
    openbox --sm-disable >"$work/manager.log" 2>&1 &
    manager_pid=$!
    await 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' \
        "the window manager did not start: $(cat "$work/manager.log")"
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
