#!/usr/bin/env bash
# The manual page and the bash completion of quenlor-cli are in step with
# its --help texts. The modes are the main mode and every subcommand named
# in the usage of `quenlor-cli --help`; a mode's options are the long
# options of its usage lines. For every mode:
#   - the SYNOPSIS of the manual page has usage lines for it, naming
#     exactly the same options, and each option has a .TP entry;
#   - the completion offers exactly its options and --help, and for an
#     option shown with a fixed set of values (--device A|B|C) those values.
# The manual page must also have no mode that --help lacks, and groff must
# read it without a warning.
#   check_cli_docs.sh QUENLOR_CLI MANPAGE COMPLETION
set -euo pipefail
cli=$1 manpage=$2 completion=$3
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# Usage entries of a help text, one a line: "MODE WORDS...", continuation
# lines joined; MODE is "-" for the main mode.
help_entries() {
    awk '
        /^Usage:/ { inside = 1; next }
        inside && /^$/ { exit }
        inside && /^  quenlor-cli / { if (entry != "") print entry; entry = $0; next }
        inside { entry = entry " " $0 }
        END { if (entry != "") print entry }' |
        awk '{ mode = ($2 ~ /^[a-z]/) ? $2 : "-"; $1 = ""; print mode $0 }'
}

# The same from the SYNOPSIS of the manual page: one entry per .SY ... .YS.
man_entries() {
    awk '
        /^\.SY/ { entry = "quenlor-cli"; inside = 1; next }
        /^\.YS/ { print entry; inside = 0; next }
        inside { entry = entry " " $0 }' "$manpage" |
        sed -E 's/\\-/-/g; s/\\f[BIRP]//g; s/(^| )\.[A-Z]+ / /g; s/"//g' |
        awk '{ mode = ($2 ~ /^[a-z]/) ? $2 : "-"; $1 = ""; print mode $0 }'
}

# A usage's "[design options]" stands for the options of the main mode's
# usage line that enters a design (the one with --device), but --json.
usage_of() {  # < help text: its usage entries, design options written out
    help_entries | sed "s/\[design options\]/$design_options/g"
}

options_of() {  # MODE < entries: the sorted long options of that mode's entries
    awk -v mode="$1" '$1 == mode' | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u || true
}

# The words the completion offers on the command line "quenlor-cli WORDS...",
# completing the last word.
complete_words() {
    bash -c '
        source "$1"; shift
        COMP_WORDS=(quenlor-cli "$@"); COMP_CWORD=$#
        _quenlor_cli
        printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@" | sort -u
}

# Long options of all .TP entries: the options the manual page describes.
described=$(awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' "$manpage" |
    sed 's/\\-/-/g' | grep -oE -- '^\.[A-Z]+ --[a-z][a-z0-9-]*' | cut -d' ' -f2 | sort -u)

main_help=$("$cli" --help)
design_options=$(help_entries <<<"$main_help" | awk '$1 == "-" && /--device/' |
    grep -oE -- '--[a-z][a-z0-9-]*' | grep -vx -- --json | sort -u | tr '\n' ' ')
modes=$(help_entries <<<"$main_help" | cut -d' ' -f1 | sort -u)
man=$(man_entries)

for mode in $modes; do
    if [ "$mode" = - ]; then
        name="quenlor-cli"; help=$main_help; words=()
    else
        name="quenlor-cli $mode"; help=$("$cli" "$mode" --help); words=("$mode")
    fi
    want=$(usage_of <<<"$help" | options_of "$mode")
    [ -n "$want" ] || { fail "$name: no options found in its --help"; continue; }

    have=$(options_of "$mode" <<<"$man")
    if [ -z "$have" ]; then
        fail "$name: no usage line for it in the SYNOPSIS of the manual page"
    elif [ "$want" != "$have" ]; then
        fail "$name: SYNOPSIS of the manual page differs from --help:" $'\n'"$(diff <(echo "$want") <(echo "$have") | grep '^[<>]')"
    fi
    undescribed=$(comm -23 <(echo "$want") <(echo "$described"))
    [ -z "$undescribed" ] || fail "$name: options without a .TP entry in the manual page:" $undescribed

    offered=$(complete_words "${words[@]}" --)
    expected=$(printf '%s\n' $want --help | sort -u)
    [ "$offered" = "$expected" ] ||
        fail "$name: the completion offers other options than --help names:" $'\n'"$(diff <(echo "$expected") <(echo "$offered") | grep '^[<>]')"

    # Options shown with their values: --device REV3201|DUZ3202|ZUZ3203|1|2|3.
    while read -r option values; do
        [ -n "$option" ] || continue
        want_values=$(tr '|' '\n' <<<"$values" | sort -u)
        offered_values=$(complete_words "${words[@]}" "$option" "")
        [ "$want_values" = "$offered_values" ] ||
            fail "$name $option: the completion offers" $offered_values "instead of" $want_values
    done < <(usage_of <<<"$help" | awk -v mode="$mode" '$1 == mode' |
             grep -oE -- '--[a-z][a-z0-9-]* [A-Za-z0-9]+(\|[A-Za-z0-9]+)+' | sort -u)

    [ "$failures" -eq 0 ] && echo "ok   $name: $(echo $want)"
done

# Subcommands: the completion's first word and the manual page's modes.
subcommands=$(grep -vx -- - <<<"$modes" || true)
offered=$(complete_words "")
[ "$offered" = "$subcommands" ] ||
    fail "the completion offers the subcommands" $offered "instead of" $subcommands
extra=$(comm -13 <(echo "$modes") <(cut -d' ' -f1 <<<"$man" | sort -u))
[ -z "$extra" ] || fail "the manual page has usage lines for modes that --help lacks:" $extra

warnings=$(groff -man -ww -z "$manpage" 2>&1)
[ -z "$warnings" ] || fail "groff warns about the manual page:" $'\n'"$warnings"

[ "$failures" -eq 0 ]
