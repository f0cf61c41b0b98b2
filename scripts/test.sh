#!/usr/bin/env bash
# Builds Velmora and runs every test: the normal build (GoogleTest, QtTest offscreen
# and once on Xvfb with a window manager, the command-line and script checks), the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, a short run of
# every fuzz target and one pass of the benchmark. Every ctest fails when it finds
# no test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
# DejaVu: the Cyrillic letters the window tests look for; Xvfb, openbox and
# x11-utils: the window test on an X server with a window manager.
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev fonts-dejavu-core xvfb xauth openbox x11-utils

export QT_QPA_PLATFORM=offscreen

echo "== build and test"
configure_release
cmake --build build/release -j "$(jobs)"
(cd build/release && ctest --no-tests=error --output-on-failure -j "$(jobs)")

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DVELMORA_QT=OFF -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=OFF >/dev/null
cmake --build build/sanitize -j "$(jobs)"
(cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --no-tests=error --output-on-failure -j "$(jobs)")

echo "== fuzzing each decoder, the tokenizer and the whole run"
scripts/fuzz.sh "${VELMORA_FUZZ_SECONDS:-10}"

echo "== benchmark, one pass"
build/release/bench/velmora_bench --benchmark_min_time=0.05

echo "All tests passed."
