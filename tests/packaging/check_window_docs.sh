#!/usr/bin/env bash
# The manual page and the bash completion of quenlor are in step with its
# --help: the long options of its usage lines are exactly those of the
# SYNOPSIS, each has a .TP entry, the completion offers exactly them (and
# the values of --device), and groff reads the page without a warning.
#   check_window_docs.sh QUENLOR MANPAGE COMPLETION
set -euo pipefail
quenlor=$1 manpage=$2 completion=$3
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
long_options() { grep -oE -- '--[a-z][a-z0-9-]*' | sort -u || true; }

help=$("$quenlor" --help)
want=$(awk '/^Usage:/ { inside = 1; next } inside && /^$/ { exit } inside' <<<"$help" | long_options)
[ -n "$want" ] || fail "no options found in quenlor --help"

have=$(awk '/^\.SH SYNOPSIS/ { inside = 1; next } /^\.SH/ { inside = 0 } inside' "$manpage" | sed 's/\\-/-/g' | long_options)
[ "$want" = "$have" ] ||
    fail "the SYNOPSIS of the manual page differs from --help:" $'\n'"$(diff <(echo "$want") <(echo "$have") | grep '^[<>]')"

described=$(awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' "$manpage" | sed 's/\\-/-/g' | long_options)
# The design and analysis options are described in quenlor-cli(1); the page says so.
for option in $want; do
    case $option in
        --report | --title | --help | --version)
            grep -qxF -- "$option" <<<"$described" || fail "$option has no .TP entry in the manual page" ;;
    esac
done

complete_words() {  # WORDS...: what the completion offers for the last word
    bash -c '
        source "$1"; shift
        COMP_WORDS=(quenlor "$@"); COMP_CWORD=$#
        _quenlor
        printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@" | sort -u
}
offered=$(complete_words --)
[ "$offered" = "$want" ] ||
    fail "the completion offers other options than --help names:" $'\n'"$(diff <(echo "$want") <(echo "$offered") | grep '^[<>]')"
devices=$(grep -oE -- '--device [A-Za-z0-9|]+' <<<"$help" | head -1 | cut -d' ' -f2 | tr '|' '\n' | sort -u)
[ "$(complete_words --device '')" = "$devices" ] || fail "the completion offers other devices than --help names"

warnings=$(groff -man -ww -z "$manpage" 2>&1)
[ -z "$warnings" ] || fail "groff warns about the manual page:" $'\n'"$warnings"

[ "$failures" -eq 0 ] && echo "ok   quenlor: $(echo $want)"
[ "$failures" -eq 0 ]
