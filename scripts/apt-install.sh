#!/usr/bin/env bash
# Installs those of the given Debian packages that are not installed yet.
# As root it uses apt-get directly, as another user through sudo; without
# sudo it says in one line what to run as root. Nothing prompts.
#
#   scripts/apt-install.sh PACKAGE...
set -euo pipefail

missing=()
for p in "$@"; do
    [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "Missing packages and no sudo; as root, run: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

echo "Installing missing packages: ${missing[*]}"
# sudo resets the environment, so the frontend is set through env after it.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq)
# Always refresh the package lists first: a fresh system root has none,
# and old ones name package versions the archive no longer serves.
"${apt[@]}" update
"${apt[@]}" install --no-install-recommends "${missing[@]}"
