#!/usr/bin/env bash
# Installs what building, testing and packaging Lumivar needs on Debian 12, only
# what is missing: the Build-Depends of debian/control (what dpkg-buildpackage
# needs) and the developer's own tools beside them.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
    build-essential dpkg-dev ccache
    libbenchmark-dev
    lintian appstream
    xvfb xauth clang libclang-rt-14-dev
)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
updated=""
update() { [ -n "$updated" ] || { $SUDO apt-get update -qq; updated=1; }; }

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

# The build's own dependencies, all profiles included (the tests too).
if ! dpkg-checkbuilddeps debian/control 2>/dev/null; then
    echo "Installing the Build-Depends of debian/control"
    update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get build-dep -y -qq ./
fi
