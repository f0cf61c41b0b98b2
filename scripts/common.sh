# Shared by the scripts: installs missing Debian packages, configures the release
# build and tells whether a window can be shown.
# shellcheck shell=bash

# Installs the given Debian packages that are not installed yet (non-interactive).
ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q || true
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev qt6-base-dev libgl-dev)

# Parallel build and test jobs: VELMORA_JOBS, or one per core.
jobs() { echo "${VELMORA_JOBS:-$(nproc 2>/dev/null || echo 4)}"; }

# The release build that both scripts share. Every option is stated, so that no
# value left in the folder's cache by an earlier configure decides what is built.
configure_release() {
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DVELMORA_QT=ON -DVELMORA_TESTS=ON -DVELMORA_BENCH=ON -DVELMORA_SANITIZE=OFF -DVELMORA_FUZZ=OFF >/dev/null
}

# Prints why the desktop program cannot show its windows here and succeeds, or
# prints nothing and fails when a display answers. With a Wayland display alone,
# Qt's Wayland platform is installed.
why_no_display() {
    if [ -n "${DISPLAY:-}" ]; then
        if xdpyinfo >/dev/null 2>&1; then return 1; fi
        echo "The display \"$DISPLAY\" cannot be reached"
        return 0
    fi
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        local socket="$WAYLAND_DISPLAY"
        [ "${socket#/}" = "$socket" ] && socket="${XDG_RUNTIME_DIR:-/nonexistent}/$socket"
        if [ -S "$socket" ]; then
            ensure_packages qt6-wayland >&2
            return 1
        fi
        echo "The Wayland display \"$WAYLAND_DISPLAY\" cannot be reached"
        return 0
    fi
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
    return 0
}
