#!/usr/bin/env bash
# Installs what building and testing Lumivar needs on Debian 12, only what is missing.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config ccache
    libxml2-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
    qt6-tools-dev qt6-l10n-tools
    libchm-dev fp-utils
    shared-mime-info desktop-file-utils
    dpkg-dev lintian appstream librsvg2-bin man-db
    xvfb xauth clang libclang-rt-14-dev
    poppler-utils fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
