#!/usr/bin/env bash
# Replays one session script through the headless command and compares
# every output line with the expected JSON lines beside it.
set -euo pipefail
cli=$1 script=$2
shift 2
expected=${script%.script}.expected
diff -u "$expected" <("$cli" --json "$@" --script "$script")
