#!/usr/bin/env bash
# The installed files are where a desktop looks for them, and valid:
# programs, manual pages, bash completion, and with the window its desktop
# entry, metainfo and icons.
#   check_install_tree.sh PREFIX window|no-window
# PREFIX is the installed prefix as it is on disk (/usr, or a staging folder
# such as /tmp/x/usr/local).
set -euo pipefail
prefix=$1 window=$2
id=example.dodidu.Quenlor
share=$prefix/share
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

programs=(quenlor-cli)
[ "$window" = window ] && programs+=(quenlor)

for program in "${programs[@]}"; do
    [ -x "$prefix/bin/$program" ] && ok "bin/$program" || fail "bin/$program is missing"
    page=$(man -M "$share/man" -w "$program" 2>/dev/null) && ok "man $program: $page" ||
        fail "man finds no page for $program under $share/man"
done

for program in "${programs[@]}"; do
    completion=$share/bash-completion/completions/$program
    if bash -c 'source "$1" && complete -p "$2"' _ "$completion" "$program" >/dev/null 2>&1; then
        ok "bash completion of $program"
    else
        fail "no loadable bash completion at $completion"
    fi
done

if [ "$window" = window ]; then
    desktop=$share/applications/$id.desktop
    desktop-file-validate "$desktop" && ok "desktop entry $desktop" || fail "desktop entry $desktop"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$prefix/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not in $prefix/bin"
    [ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "the desktop entry's icon is not $id"

    metainfo=$share/metainfo/$id.metainfo.xml
    appstreamcli validate --no-net "$metainfo" >/dev/null && ok "metainfo $metainfo" ||
        { appstreamcli validate --no-net "$metainfo"; fail "metainfo $metainfo"; }
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"

    icons=$share/icons/hicolor
    [ -s "$icons/scalable/apps/$id.svg" ] && ok "scalable icon" || fail "no scalable icon in $icons"
    for size in 16 32 48 64 128 256; do
        png=$icons/${size}x$size/apps/$id.png
        # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
        dimensions=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null |
            awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
        [ "$dimensions" = "${size}x$size" ] && ok "icon $size px" || fail "$png is '${dimensions:-missing}', not ${size}x$size"
    done
fi

[ "$failures" -eq 0 ]
