#!/usr/bin/env bash
# The built program as a screen-reader user meets it, on demand (not in CI:
# it drives a real X server and a real accessibility bus, and takes about
# two minutes). Each scenario starts the program afresh on its own Xvfb
# server with openbox, on a private session bus with the AT-SPI registry,
# drives it with X input (xdotool) and reads it back through the bus
# (scripts/accessibility_check.py says what each scenario checks).
#
#   scripts/accessibility-check.sh [BUILD_DIR [SCENARIO...]]
#
# BUILD_DIR is build by default; without scenarios all of them run.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

scripts/apt-install.sh xvfb openbox xdotool dbus at-spi2-core python3-pyatspi || exit 1
for program in "$build/ui/quenlor" "$build/cli/quenlor-cli"; do
    [ -x "$program" ] || { echo "accessibility-check.sh: no $program; build first (make build)" >&2; exit 1; }
done

# One scenario: SCREEN (WIDTHxHEIGHT) and SCALE, then the scenario's name.
run_scenario() {
    local screen=$1 scale=$2 scenario=$3
    dbus-run-session -- bash -c '
        screen=$1 scale=$2 scenario=$3 build=$4
        display=:$((90 + RANDOM % 400))
        Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 & xvfb=$!
        export DISPLAY=$display
        for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
        openbox >/dev/null 2>&1 & wm=$!
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
        sleep 1
        QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_SCALE_FACTOR=$scale \
            "$build/ui/quenlor" >/dev/null 2>&1 & program=$!
        /usr/bin/python3 scripts/accessibility_check.py "$scenario" "$build/cli/quenlor-cli" "$screen" "$scale"
        result=$?
        kill $program $bus $wm 2>/dev/null; wait $program $bus $wm 2>/dev/null
        kill $xvfb; wait $xvfb 2>/dev/null
        exit $result
    ' scenario "$screen" "$scale" "$scenario" "$build" 2> >(grep -v "fd limit" >&2)
}

failed=()
scenarios=("${@:2}")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(tools buttons keys end-e end-shift-e end-caps-e end-caps-shift-e beside small-screen)
for scenario in "${scenarios[@]}"; do
    [ "$scenario" = small-screen ] && continue
    if [ "$scenario" = beside ]; then
        echo "== beside on 1920x1200"
        run_scenario 1920x1200 1 beside || failed+=(beside)
        continue
    fi
    echo "== $scenario"
    run_scenario 1600x1200 1 "$scenario" || failed+=("$scenario")
done
# The window is taller than these screens at these scales.
small_screens=("1024x600 1" "1366x768 1.25" "1280x1024 2")
[[ " ${scenarios[*]} " == *" small-screen "* ]] || small_screens=()
for screen_scale in "${small_screens[@]}"; do
    read -r screen scale <<<"$screen_scale"
    echo "== small-screen $screen at scale $scale"
    run_scenario "$screen" "$scale" small-screen || failed+=("small-screen $screen")
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "accessibility-check.sh: failed: ${failed[*]}" >&2
    exit 1
fi
echo "accessibility-check.sh: every scenario passed"
