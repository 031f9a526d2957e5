#!/usr/bin/env bash
# Standard output that cannot be written: every mode reports a full disk in
# one line with exit status 1; a closed pipe ends the run quietly (by
# SIGPIPE, or with status 1 where SIGPIPE is ignored).
set -uo pipefail
cli=$1
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'show\nshow\n' >"$tmp/script"

modes=(
    "--help"
    "--version"
    "--vled 9"
    "--json --vled 9"
    "--script $tmp/script"
    "sweep --field l --from 1 --to 9000 --step 0.5"
    "sweep --json --field vin --from 6 --to 20 --step 1"
    "suggest"
    "suggest --csv"
    "analyse --vin-range 9:16"
    "analyse --json"
    "analyse --csv --vin-range 9:16 --l-tol 20 --grid 100"
)
full="quenlor-cli: cannot write standard output: No space left on device"
for args in "${modes[@]}"; do
    # shellcheck disable=SC2086
    "$cli" $args >/dev/full 2>"$tmp/err"
    status=$?
    if [ "$status" -ne 1 ] || [ "$(cat "$tmp/err")" != "$full" ] || [ "$(wc -l <"$tmp/err")" -ne 1 ]; then
        echo "FAIL $args >/dev/full: status $status:"; cat "$tmp/err"; failures=$((failures + 1))
    else
        echo "ok   $args >/dev/full"
    fi
done

# A reader that stops early: a sweep of 18,000 rows into head. (Where this
# script was started with SIGPIPE ignored, it cannot undo that: status 1.)
sweep=(sweep --field l --from 1 --to 9000 --step 0.5)
"$cli" "${sweep[@]}" 2>"$tmp/err" | head -n 1 >/dev/null
status=${PIPESTATUS[0]}
if { [ "$status" -ne 141 ] && [ "$status" -ne 1 ]; } || [ -s "$tmp/err" ]; then
    echo "FAIL closed pipe: status $status, $(cat "$tmp/err")"; failures=$((failures + 1))
fi
(
    trap '' PIPE
    "$cli" "${sweep[@]}" 2>"$tmp/err" | head -n 1 >/dev/null
    status=${PIPESTATUS[0]}
    if [ "$status" -ne 1 ] || [ -s "$tmp/err" ]; then
        echo "FAIL closed pipe, SIGPIPE ignored: status $status, $(cat "$tmp/err")"; exit 1
    fi
) || failures=$((failures + 1))

# A usage error keeps its own line and status.
"$cli" --vin 1234567 >/dev/full 2>"$tmp/err"
status=$?
if [ "$status" -ne 2 ] || [ "$(wc -l <"$tmp/err")" -ne 1 ]; then
    echo "FAIL usage error >/dev/full: status $status:"; cat "$tmp/err"; failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
