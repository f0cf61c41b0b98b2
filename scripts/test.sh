#!/usr/bin/env bash
# Builds Velmora and runs every test: the normal build (GoogleTest, QtTest offscreen,
# the command-line checks), the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short fuzzing run of every fuzz target and one pass of the
# benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev xvfb xauth

export QT_QPA_PLATFORM=offscreen

echo "== build and test"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(jobs)"
(cd build/release && ctest --output-on-failure -j "$(jobs)")

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
      -DVELMORA_QT=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build build/sanitize -j "$(jobs)"
(cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$(jobs)")

echo "== fuzzing each decoder, the tokenizer and the whole run"
scripts/fuzz.sh "${VELMORA_FUZZ_SECONDS:-10}"

echo "== benchmark, one pass"
build/release/bench/velmora_bench --benchmark_min_time=0.05

echo "All tests passed."
