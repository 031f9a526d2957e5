#!/usr/bin/env bash
# Every key the window binds through Qt (printed by quenlor_window_keys) has
# an entry of its own in the KEYS section of quenlor(1).
#   check_window_keys.sh WINDOW_KEYS_TOOL MANPAGE
set -euo pipefail
tool=$1 manpage=$2

# The tags of the KEYS section: the line after each .TP, without font
# macros and escapes, split at commas ("Tab, Shift+Tab").
documented=$(awk '
    /^\.SH/ { keys = ($2 == "KEYS") }
    keys && tag { print; tag = 0; next }
    keys && /^\.TP/ { tag = 1 }' "$manpage" |
    sed -E 's/^\.[A-Z]+ ?//; s/\\f[BIRP]//g; s/\\-/-/g; s/"//g; s/ *, */\n/g; s/^ +| +$//g')

bound=$(QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= "$tool")
[ -n "$bound" ] || { echo "FAIL: the window binds no key at all; is the tool broken?"; exit 1; }

missing=0
while IFS= read -r key; do
    if grep -qxF -- "$key" <<<"$documented"; then
        echo "ok   $key"
    else
        echo "FAIL $key: bound in the window, but not in the KEYS section of $manpage"
        missing=1
    fi
done <<<"$bound"
exit "$missing"
