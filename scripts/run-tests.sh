#!/usr/bin/env bash
# Builds everything and runs every test: the regular build (window tests
# on Qt's offscreen platform), then everything again under AddressSanitizer
# and UndefinedBehaviorSanitizer (the window too, with 30 s of the monkey
# test), then a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Line tables are all the debug information a failing test's stack needs;
# full debug information makes the build a quarter slower.
lines_only=-g1

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 $lines_only -DNDEBUG"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=$lines_only" -DQUENLOR_SANITIZE=ON \
      -DQUENLOR_WITH_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
# Any report fails the test; leaks are looked for at exit.
# Leaks in code that is not ours are named and justified in one file.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

if [ -x scripts/fuzz.sh ]; then
    scripts/fuzz.sh smoke
fi
