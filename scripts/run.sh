#!/usr/bin/env bash
# Builds Velmora and starts the desktop program. Without a display it says so and
# decodes the built-in sample report with velmora-cli instead, printing the result.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build build/release -j "$(jobs)"

desktop=build/release/src/qt/velmora
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    if [ -x "$desktop" ]; then
        # A sans-serif face with the Cyrillic letters for the windows' texts.
        ensure_packages fonts-dejavu-core
        exec "$desktop" "$@"
    fi
    echo "The desktop program was not built (Qt 6 Widgets missing):" \
         "decoding the sample report RRN=121 with velmora-cli instead." >&2
else
    echo "No display: decoding the sample report RRN=121 with velmora-cli instead." >&2
fi
exec build/release/velmora-cli --report src/shell/sample_report.txt
