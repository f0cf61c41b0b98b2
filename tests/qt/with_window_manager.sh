#!/usr/bin/env bash
# Runs a window test on a real X server with a window manager (Xvfb and openbox,
# a screen of 1600 by 1000 pixels), where the windows get frames and places as on
# a desktop. Exits with 77 (skipped) when either is not installed.
set -uo pipefail
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
    echo "Xvfb or openbox is not installed: skipped"
    exit 77
fi
dir=$(mktemp -d)
server=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dir/display" 2>"$dir/server.log" &
server=$!
for _ in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start:"; cat "$dir/server.log"
    exit 1
fi
export DISPLAY=":$(head -n 1 "$dir/display")"
openbox --sm-disable >"$dir/wm.log" 2>&1 &
wm=$!
# The window manager has taken the screen once it names itself on the root window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done

QT_QPA_PLATFORM=xcb "$@"
