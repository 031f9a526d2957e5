#!/usr/bin/env bash
# What the design report adds to `quenlor-cli analyse` (not a test), on a
# grid of 1,048,576 points (16 values of five quantities). Usage:
#   bench/cli_tools/report_cost.sh [path/to/quenlor-cli]
# The report must stay within 1.5 times the time of the analysis for a
# person without it: the plots' LED current band is taken in the grid's own
# walk where taking it at every step of the plot would cost more than half
# the grid. (`--json` alone is cheaper still: it judges no parts over the
# ranges, which costs one analysis of the grid per candidate part.)
set -euo pipefail
cli=${1:-build/cli/quenlor-cli}
runs=3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
args=(analyse --vin-range 6:20 --vled-range 6:7 --vf-range 0.4:0.7 --rsense-tol 1 --l-tol 20 --grid 16)

best_of() {
    local best=
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s.%N)
        "$cli" "${args[@]}" "$@" >/dev/null
        end=$(date +%s.%N)
        best=$(echo "$start $end ${best:-999}" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}')
    done
    echo "$best"
}

json=$(best_of --json)
plain=$(best_of)
report=$(best_of --report "$out/design.md")
printf 'analyse --json                 %.3f s\n' "$json"
printf 'analyse (report for a person)  %.3f s\n' "$plain"
printf 'analyse --report FILE.md       %.3f s  (ratio %.2f, target <= 1.5)\n' "$report" \
    "$(echo "$report $plain" | awk '{print $1 / $2}')"
