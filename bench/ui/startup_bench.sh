#!/usr/bin/env bash
# Start-up of the window against the floor of an empty Qt window: time from
# launch to the first painted frame and peak memory, in pairs A B A B, under
# the offscreen platform and under Xvfb (started with -noreset, or the
# server's reset after each client would dominate the figure).
#   bench/ui/startup_bench.sh [pairs] [build dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
pairs=${1:-15}
build=${2:-build}
quenlor="$build/bench/ui/quenlor_bench_startup"
floor="$build/bench/ui/quenlor_bench_startup_floor"
for p in "$quenlor" "$floor"; do
    [ -x "$p" ] || { echo "missing $p: build first (cmake --build $build)"; exit 1; }
done

run_once() {  # prints "microseconds kib"
    QUENLOR_BENCH_T0=$(date +%s%N) "$1" | sed -n 's/^first_paint_us=\([0-9-]*\) peak_rss_kib=\([0-9-]*\)$/\1 \2/p'
}

measure() {  # platform label
    local samples
    samples=$(mktemp)
    run_once "$quenlor" >/dev/null; run_once "$floor" >/dev/null  # warm the caches
    for _ in $(seq "$pairs"); do
        echo "$(run_once "$quenlor") $(run_once "$floor")" >>"$samples"
    done
    awk -v label="$1" '
        function median(a, n,   i, j, t) {
            for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        { n++; ta[n] = $1; ma[n] = $2; tb[n] = $3; mb[n] = $4; r[n] = $1 / $3; d[n] = ($2 - $4) / 1024 }
        END {
            printf "%-10s quenlor %7.1f ms  floor %7.1f ms  ratio (median of pairs) %.2f   ", label, median(ta, n) / 1000, median(tb, n) / 1000, median(r, n)
            printf "peak memory quenlor %.1f MiB  floor %.1f MiB  difference %.1f MiB   (%d pairs)\n", median(ma, n) / 1024, median(mb, n) / 1024, median(d, n), n
        }' "$samples"
    rm -f "$samples"
}

QT_QPA_PLATFORM=offscreen measure offscreen

if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null' EXIT
    sleep 1
    DISPLAY=$display QT_QPA_PLATFORM=xcb measure "Xvfb"
else
    echo "Xvfb not installed: only the offscreen figures"
fi
