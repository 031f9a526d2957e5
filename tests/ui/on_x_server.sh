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
for tool in Xvfb $manager; do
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

# Waits for a file to hold something while the process that writes it runs;
# a loaded machine may take a while.
await() {  # file pid what
    deadline=$(($(date +%s) + 60))
    until [ -s "$1" ]; do
        kill -0 "$2" 2>/dev/null || { echo "on_x_server.sh: $3 ended: $(cat "$work"/*.log)" >&2; exit 1; }
        [ "$(date +%s)" -lt "$deadline" ] || { echo "on_x_server.sh: $3 did not start in a minute" >&2; exit 1; }
        sleep 0.05
    done
}

# The server picks a free display itself (tests run in parallel) and
# writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
await "$work/display" "$server" Xvfb
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The window manager runs its start-up command once it manages windows; it
# copies the display file, a mark that is not empty.
if [ -n "$manager" ]; then
    openbox --sm-disable --startup "cp $work/display $work/ready" >"$work/manager.log" 2>&1 &
    manager_pid=$!
    await "$work/ready" "$manager_pid" openbox
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
