#!/usr/bin/env bash
# The Debian packages that building, running and testing need, in one
# list; installs those that are missing (see apt-install.sh for how).
set -euo pipefail

packages=(
    cmake make g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
    poppler-utils
    ngspice libngspice0-dev
    fonts-liberation
    clang libclang-rt-14-dev
    xvfb xauth
    dpkg-dev file desktop-file-utils appstream man-db
    openbox qt6-gtk-platformtheme
)

exec "$(dirname "$0")/apt-install.sh" "${packages[@]}"
