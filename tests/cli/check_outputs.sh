#!/usr/bin/env bash
# Every output of quenlor-cli stays as recorded: for each command line of
# output_cases.sh its exit status, a digest of its standard output and of
# any file it wrote, and its standard error verbatim.
#   check_outputs.sh QUENLOR_CLI RECORD             compare with RECORD
#   check_outputs.sh --record QUENLOR_CLI RECORD    write RECORD anew
# After a deliberate change of an output, record anew and review the
# record's diff: each changed line names its command line.
set -uo pipefail
# The reports carry the date: one fixed day, so that their digests hold.
export SOURCE_DATE_EPOCH=1797292800
record=0
if [ "${1:-}" = --record ]; then record=1; shift; fi
cli=$1 expected=$2
here=$(cd "$(dirname "$0")" && pwd)
golden=$here/golden
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
files=$tmp/files  # where a command line may write; moved aside after it
mkdir "$files" "$tmp/runs"
names=() statuses=()

# Each run keeps its outputs in runs/N.out, runs/N.err and runs/N.file.NAME;
# the digests are taken at the end in one go (a process per run is slow here).
kept() {  # STATUS
    local n=$((${#names[@]} - 1)) f
    statuses+=("$1")
    for f in "$files"/* "$files"/.[!.]*; do
        [ -f "$f" ] && mv "$f" "$tmp/runs/$n.file.${f##*/}"
    done
}

run() {  # NAME ARGS...
    local n=${#names[@]}
    names+=("$1")
    shift
    "$cli" "$@" </dev/null >"$tmp/runs/$n.out" 2>"$tmp/runs/$n.err"
    kept $?
}

run_in() {  # NAME STDIN-TEXT ARGS...: STDIN-TEXT as printf %b reads it
    local n=${#names[@]} input=$2
    names+=("$1")
    shift 2
    printf '%b' "$input" | "$cli" "$@" >"$tmp/runs/$n.out" 2>"$tmp/runs/$n.err"
    kept $?
}

# shellcheck source=tests/cli/output_cases.sh
source "$here/output_cases.sh"

# One line a run: name, status, digest and size of standard output, digests
# of the files written, standard error with \ doubled and line ends as \n.
declare -A digests sizes
while read -r sum path; do digests[${path##*/}]=${sum:0:16}; done < <(cd "$tmp/runs" && sha256sum -- *)
while read -r path size; do sizes[$path]=$size; done < <(cd "$tmp/runs" && stat -c '%n %s' -- *.out)
actual=$tmp/actual
for n in "${!names[@]}"; do
    written=""
    for f in "$tmp/runs/$n".file.*; do
        [ -f "$f" ] && written+=" ${f##*.file.}=${digests[${f##*/}]}"
    done
    IFS= read -r -d '' err <"$tmp/runs/$n.err"
    err=${err//\\/\\\\}
    err=${err//$'\n'/\\n}
    printf '%s status=%s out=%s:%s%s err=%s\n' "${names[$n]}" "${statuses[$n]}" "${digests[$n.out]}" "${sizes[$n.out]}" \
        "$written" "$err"
done >"$actual"

if [ "$record" -eq 1 ]; then
    cp "$actual" "$expected"
    echo "recorded $(wc -l <"$expected") command lines in $expected"
    exit 0
fi
if ! diff -u "$expected" "$actual"; then
    echo "FAIL: outputs differ from $expected (lines with - are recorded, + are now)"
    exit 1
fi
echo "ok: $(wc -l <"$actual") command lines as recorded"
