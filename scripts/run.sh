#!/usr/bin/env bash
# Builds Velmora and starts the desktop program. Without a display that answers it
# says why and decodes the built-in sample report with velmora-cli instead,
# printing the result.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
# x11-utils: xdpyinfo, which asks the display whether it answers; DejaVu: a
# sans-serif face with the Cyrillic letters for the windows' texts. What the
# installs and the build say goes to stderr: stdout holds only what the program
# prints.
ensure_packages "${BUILD_PACKAGES[@]}" x11-utils fonts-dejavu-core >&2

configure_release >&2
cmake --build build/release -j "$(jobs)" --target velmora velmora-cli >&2

if reason=$(why_no_display); then
    echo "$reason: decoding the sample report RRN=121 with velmora-cli instead." >&2
    exec build/release/velmora-cli --report src/shell/sample_report.txt
fi
# With a Wayland display alone, Qt is told to use it.
if [ -z "${DISPLAY:-}" ]; then export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-wayland}"; fi
exec build/release/src/qt/velmora "$@"
