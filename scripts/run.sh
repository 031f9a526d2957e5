#!/usr/bin/env bash
# Starts the window; without a display, prints the start design instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -x build/ui/quenlor ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/ui/quenlor
fi
echo "No display available: showing the start design from the headless command instead."
exec build/cli/quenlor-cli
