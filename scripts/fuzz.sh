#!/usr/bin/env bash
# Fuzzing of the number parser, the number formatter, whole sessions and
# the command line of quenlor-cli, with libFuzzer under AddressSanitizer
# and UndefinedBehaviorSanitizer.
#
#   scripts/fuzz.sh smoke            replays the regressions and seed corpora,
#                                    then fuzzes each target briefly with a
#                                    fixed seed (about a minute in all)
#   scripts/fuzz.sh long [SECONDS]   fuzzes each target for SECONDS (600 by
#                                    default) with a random seed, keeping the
#                                    grown corpus in build-fuzz/corpus/
#
# Exits non-zero on any finding; the input that caused it is written to
# build-fuzz/findings/ (see docs/fuzzing.md for turning it into a regression).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
    smoke) ;;
    long) seconds=${2:-600} ;;
    *) echo "usage: $0 smoke | long [SECONDS]" >&2; exit 2 ;;
esac

targets=(parse_number format_number session command_line analysis_texts)
build=build-fuzz
fuzz=tests/fuzz
jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))

if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is needed for the fuzz build (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
cmake -S "$fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
common=(-timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=0)

# Every stored input of a target, run once: regressions and seeds.
replay() {
    local target=$1
    local inputs=()
    for dir in "$fuzz/regressions/$target" "$fuzz/corpus/$target"; do
        [ -d "$dir" ] && while IFS= read -r -d '' f; do inputs+=("$f"); done < <(find "$dir" -type f -print0 | sort -z)
    done
    [ ${#inputs[@]} -eq 0 ] && return 0
    echo "== $target: replaying ${#inputs[@]} stored inputs"
    "$build/${target}_fuzz" "${common[@]}" -artifact_prefix="$build/findings/$target-" "${inputs[@]}" >"$build/findings/$target-replay.log" 2>&1 ||
        { cat "$build/findings/$target-replay.log" >&2; return 1; }
}

# The stored session scripts through the headless command built with the
# sanitizers: no report, and no "nan" or "inf" anywhere in its output.
replay_scripts_in_command() {
    local failed=0 f out separator separators
    for f in "$fuzz"/regressions/session/* "$fuzz"/corpus/session/*; do
        [ -f "$f" ] && head -c 7 "$f" | grep -q '^#script' || continue
        # "#script ," names the decimal separator; the grouping one goes with it.
        separator=$(head -n 1 "$f" | tr -d '\r' | cut -s -d ' ' -f 2)
        case "$separator" in
            ,) separators=(--decimal-separator , --thousands-separator .) ;;
            ٫) separators=(--decimal-separator ٫ --thousands-separator ٬) ;;
            *) separators=() ;;
        esac
        if ! out=$("$build/cli/quenlor-cli" "${separators[@]}" --json --script "$f" 2>&1); then
            echo "fuzz.sh: quenlor-cli failed on $f:" >&2; echo "$out" >&2; failed=1; continue
        fi
        if echo "$out" | sed 's/clInfoBk//g' | grep -qiE 'nan|inf'; then
            echo "fuzz.sh: quenlor-cli shows a value that is not finite on $f:" >&2; echo "$out" >&2; failed=1
        fi
    done
    [ "$failed" -eq 0 ] && echo "== session scripts through quenlor-cli: no finding"
    return "$failed"
}

dictionary() {
    [ -f "$fuzz/$1.dict" ] && echo "-dict=$fuzz/$1.dict" || true
}

status=0
if [ "$mode" = smoke ]; then
    # Fixed seeds; the run count keeps fast machines on the same inputs and
    # the time cap keeps slow ones near a minute in all.
    declare -A runs=([parse_number]=1500000 [format_number]=800000 [session]=40000 [command_line]=50000 [analysis_texts]=200000)
    declare -A secs=([parse_number]=10 [format_number]=10 [session]=20 [command_line]=10 [analysis_texts]=8)
    for t in "${targets[@]}"; do
        replay "$t" || { status=1; continue; }
        work=$(mktemp -d)
        echo "== $t: fuzzing for at most ${secs[$t]} s"
        if ! "$build/${t}_fuzz" "${common[@]}" -seed=20261215 -runs="${runs[$t]}" -max_total_time="${secs[$t]}" \
                $(dictionary "$t") -artifact_prefix="$build/findings/$t-" "$work" "$fuzz/corpus/$t" \
                >"$build/findings/$t-smoke.log" 2>&1; then
            tail -n 60 "$build/findings/$t-smoke.log" >&2
            echo "fuzz.sh: finding in $t; the input is in $build/findings/" >&2
            status=1
        fi
        rm -rf "$work"
    done
    replay_scripts_in_command || status=1
else
    for t in "${targets[@]}"; do
        replay "$t" || { status=1; continue; }
        corpus="$build/corpus/$t"
        mkdir -p "$corpus"
        echo "== $t: fuzzing for $seconds s (corpus $corpus)"
        if ! "$build/${t}_fuzz" "${common[@]}" -max_total_time="$seconds" $(dictionary "$t") \
                -artifact_prefix="$build/findings/$t-" "$corpus" "$fuzz/corpus/$t" 2>&1 |
                { grep -v -E "^#[0-9]+.*(NEW|REDUCE|pulse)" || true; }; then
            echo "fuzz.sh: finding in $t; the input is in $build/findings/" >&2
            status=1
        fi
    done
    replay_scripts_in_command || status=1
fi
[ "$status" -eq 0 ] && echo "fuzz.sh $mode: no finding"
exit "$status"
