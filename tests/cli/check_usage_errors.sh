#!/usr/bin/env bash
# Bad input gives exactly one line on standard error and exit status 2,
# after the output of the lines that ran before it.
set -uo pipefail
cli=$1
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

expect_usage_error() {  # NAME STDIN-TEXT ARGS...
    local name=$1 input=$2
    shift 2
    # The time limit only guards against a run that never ends.
    printf '%b' "$input" | timeout 60 "$cli" "$@" >"$tmp/out" 2>"$tmp/err"
    local status=$?
    local lines
    lines=$(wc -l <"$tmp/err")
    if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ]; then
        echo "FAIL $name: status $status, $lines stderr lines:"; cat "$tmp/err"
        failures=$((failures + 1))
    else
        echo "ok   $name: $(cat "$tmp/err")"
    fi
}

expect_usage_error unknown-command 'show\nfrobnicate u_in\n' --json --script -
expect_usage_error unknown-field 'type u_inn 5\n' --script -
expect_usage_error device-4 'device 4\n' --script -
expect_usage_error missing-field 'leave\n' --script -
expect_usage_error leave-with-text 'leave u_in 5\n' --script -
expect_usage_error show-with-text 'show now\n' --script -
expect_usage_error bad-utf8 'paste u_in \xff\n' --script -
expect_usage_error missing-file '' --script "$tmp/no-such-file"
expect_usage_error option-too-long '' --vin 12.3456
expect_usage_error device-option '' --device 4
expect_usage_error unknown-option '' --frequency 5
expect_usage_error missing-value '' --vled
expect_usage_error two-char-separator '' --decimal-separator ab
expect_usage_error script-and-design '' --script - --vin 5

# A script line may have 64 KiB (here a comment, skipped); one byte more is
# refused, and a file without line breaks ends there instead of filling memory.
long_line() {  # BYTES: a comment line of that many bytes
    printf '#'; head -c $(($1 - 1)) /dev/zero | tr '\0' x; echo
}
if ! long_line 65536 | "$cli" --script - >/dev/null 2>"$tmp/err"; then
    echo "FAIL script-line-64KiB: $(cat "$tmp/err")"; failures=$((failures + 1))
fi
long_line 65537 >"$tmp/long"
expect_usage_error script-line-too-long '' --script "$tmp/long"
expect_usage_error script-dev-zero '' --script /dev/zero

# The line number is named and earlier shows have been printed.
printf 'show\n\n# comment\nbogus\n' | "$cli" --json --script - >"$tmp/out" 2>"$tmp/err"
if ! grep -q '^script line 4: unknown command' "$tmp/err" || [ "$(wc -l <"$tmp/out")" -ne 1 ]; then
    echo "FAIL line-number: $(cat "$tmp/err")"; failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
