#!/usr/bin/env bash
# The Debian package on this machine: builds it from the build tree, installs
# it with apt-get, runs both programs from /usr/bin, checks that a desktop
# finds the installed files, removes the package and checks that nothing of
# it is left. Needs root or password-less sudo (exit 77, skipped, without).
#   check_deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || skip "installing a package needs root or password-less sudo"
    as_root=(sudo -n)
fi

# One package test at a time per package database, which several build trees
# may share: a lock on the database's folder, which root owns, so there is no
# file to create in a folder that anyone may write to.
exec 9</var/lib/dpkg
flock -w 900 9 || skip "another package test held the lock for 15 minutes"
if dpkg-query -W -f='${Status}' quenlor 2>/dev/null | grep -q 'ok installed'; then
    skip "the package quenlor is installed already; this test does not replace it"
fi

work=$(mktemp -d)
installed=0
window=
cleanup() {
    if [ -n "$window" ]; then kill "$window" 2>/dev/null || true; fi
    if [ "$installed" -eq 1 ]; then "${as_root[@]}" apt-get purge -y -qq quenlor >/dev/null 2>&1 || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; exit 1; }
deb=$(cd "$work" && ls quenlor_*.deb)
ok "built $deb: $(dpkg-deb -f "$work/$deb" Depends)"

installed=1
(cd "$work" && DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "./$deb" >"$work/install.log" 2>&1) ||
    { cat "$work/install.log"; fail "apt-get install ./$deb"; exit 1; }
ok "installed"
dpkg-query -L quenlor | sort >"$work/files"

# The command prints the start design exactly as the build tree's does.
if diff <(/usr/bin/quenlor-cli --json) <("$build/cli/quenlor-cli" --json) >/dev/null; then
    ok "/usr/bin/quenlor-cli prints the start design"
else
    fail "/usr/bin/quenlor-cli differs from the build tree's quenlor-cli"
fi

# The window starts and is still running a few seconds later, without a word
# on standard error (a missing plugin, picture or font would say so). Its own
# runtime folder keeps Qt from warning where a session has none.
mkdir -m 700 "$work/runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" /usr/bin/quenlor >"$work/window.out" 2>"$work/window.err" &
window=$!
sleep 4
if kill -0 "$window" 2>/dev/null && [ ! -s "$work/window.err" ]; then
    ok "/usr/bin/quenlor runs"
else
    fail "/usr/bin/quenlor ended or complained:"; cat "$work/window.err"
fi
kill "$window" 2>/dev/null && wait "$window" 2>/dev/null || true
window=

for page in quenlor quenlor-cli; do
    man -w "$page" >/dev/null 2>&1 && ok "man -w $page: $(man -w "$page")" || fail "man -w $page finds nothing"
done
"$(dirname "$0")/check_install_tree.sh" /usr window || fail "installed files"

"${as_root[@]}" apt-get purge -y -qq -o DPkg::Lock::Timeout=300 quenlor >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log"; fail "apt-get purge quenlor"; }
installed=0
# Every file is gone; a folder may stay only where another package owns it
# or something else lives in it.
left=0
while IFS= read -r path; do
    [ -e "$path" ] || continue
    if [ -d "$path" ] && { dpkg-query -S "$path" >/dev/null 2>&1 || [ -n "$(ls -A "$path")" ]; }; then
        continue
    fi
    fail "left after removal: $path"
    left=1
done <"$work/files"
[ "$left" -eq 0 ] && ok "removed: nothing of its $(wc -l <"$work/files") paths is left"

[ "$failures" -eq 0 ]
