#!/usr/bin/env bash
# Fuzzes every path of the program with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer: each decoder on a message's bytes, the report tokenizer and
# the whole decode run.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 60 seconds, every target)
#
# Each target runs SECONDS on every core, starting from the seeds in tests/fuzz/corpus
# and the working corpus under build/fuzz/corpus, which is then merged (minimised).
# Prints per target the inputs executed and the coverage before and after. An input that
# crashes, hangs, leaks or trips a sanitizer is kept under build/fuzz/findings; the
# script then fails: keep the input under tests/fuzz/regressions/TARGET once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(isup edss1 tokenizer run)
cores=$(jobs)

CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVELMORA_QT=OFF -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF -DVELMORA_SANITIZE=OFF -DVELMORA_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$cores" --target velmora-fuzz

top=$PWD
found=0
# The coverage the corpus reaches: "cov: N ft: M" of a pass that runs it once.
coverage() {
    "$1" -runs=0 -max_len=65536 "$2" 2>&1 | sed -n 's/.*INITED cov: \([0-9]*\) ft: \([0-9]*\).*/cov \1 ft \2/p' | tail -n 1
}
printf '%-10s %14s  %-22s %-22s %s\n' target executed "coverage before" "coverage after" findings
for t in "${targets[@]}"; do
    bin=$top/build/fuzz/velmora-fuzz-$t
    corpus=$top/build/fuzz/corpus/$t
    findings=$top/build/fuzz/findings/$t
    logs=$top/build/fuzz/logs/$t
    mkdir -p "$corpus" "$findings" "$logs"
    rm -f "$logs"/*
    cp -n tests/fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
    if [ -d tests/fuzz/regressions/"$t" ]; then cp -n tests/fuzz/regressions/"$t"/* "$corpus"/ 2>/dev/null || true; fi
    before=$(coverage "$bin" "$corpus")
    # A message is at most a few hundred octets; a report up to 64000 characters.
    max_len=1024
    [ "$t" = tokenizer ] || [ "$t" = run ] && max_len=16384
    # Every core runs the target for the whole time; they share the corpus folder.
    (cd "$logs" && "$bin" -jobs="$cores" -workers="$cores" -max_total_time="$seconds" -max_len="$max_len" \
        -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" >/dev/null 2>&1) || true
    executed=$(cat "$logs"/fuzz-*.log 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s+=$1} END {print s+0}')
    # Merge: keep the inputs that add coverage.
    merged=$top/build/fuzz/corpus/.merge-$t
    rm -rf "$merged" && mkdir -p "$merged"
    "$bin" -merge=1 -max_len="$max_len" "$merged" "$corpus" >/dev/null 2>&1 && { rm -rf "$corpus"; mv "$merged" "$corpus"; }
    after=$(coverage "$bin" "$corpus")
    n=$(find "$findings" -type f | wc -l)
    found=$((found + n))
    printf '%-10s %14s  %-22s %-22s %s\n' "$t" "$executed" "$before" "$after" "$n"
    if [ "$n" -gt 0 ]; then
        grep -h -A 12 -E "ERROR: |runtime error|fuzz check failed" "$logs"/fuzz-*.log | head -n 40 || true
    fi
done
if [ "$found" -gt 0 ]; then
    echo "Findings are kept under build/fuzz/findings." >&2
    exit 1
fi
