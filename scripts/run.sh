#!/usr/bin/env bash
# Builds Velmora and starts it. Without a display it decodes the built-in sample
# report with velmora-cli and prints the result.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build build/release -j "$(jobs)"

if [ -x build/release/src/qt/velmora ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/release/src/qt/velmora "$@"
fi

if [ -x build/release/src/qt/velmora ]; then
    echo "No display: decoding the sample report RRN=121 with velmora-cli instead." >&2
fi
exec build/release/velmora-cli --report src/shell/sample_report.txt
