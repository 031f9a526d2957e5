#!/usr/bin/env bash
# Times 100,000-row sweeps of quenlor-cli (not a test). Usage:
#   bench/cli_tools/sweep_timing.sh [path/to/quenlor-cli]
# Build it as a release first, e.g.
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQUENLOR_WITH_UI=OFF
#   cmake --build build-release --target quenlor-cli
set -euo pipefail
cli=${1:-build-release/cli/quenlor-cli}
runs=5

time_one() {
    local label=$1; shift
    local best=
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s.%N)
        "$cli" sweep "$@" >/dev/null
        end=$(date +%s.%N)
        best=$(echo "$start $end ${best:-999}" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}')
    done
    printf '%-58s best of %d: %.3f s\n' "$label" "$runs" "$best"
}

# A supply sweep of 100,000 values after two design options: the exit rule of u_in keeps two
# decimals, so runs of 100 values give the same design (computed once).
time_one "vin 0..9.9999 by 0.0001, CSV" --field vin --from 0 --to 9.9999 --step 0.0001 \
    --device REV3201 --vled 6.8 --iled 0.7
# Every row a design of its own.
time_one "L 0.001..100 by 0.001 after vled, iled, CSV" --field l --from 0.001 --to 100 --step 0.001 \
    --device REV3201 --vled 6.8 --iled 0.7
time_one "L 1..100000 (every row distinct), CSV" --field l --from 1 --to 100000 --step 1
time_one "L 1..100000 (every row distinct), JSON lines" --json --field l --from 1 --to 100000 --step 1
# The most work a 100,000-row sweep can ask for: u_in (the only field besides
# Lin whose exit rule leaves 100,000 different values) with two design
# options after it, so three recalculations per row, every row distinct.
time_one "vin 0.01..1000 by 0.01, then --l and --vf, CSV" --field vin --from 0.01 --to 1000 --step 0.01 \
    --device DUZ3202 --vled 6.8 --iled 0.7 --l 47 --vf 0.5
