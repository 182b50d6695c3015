#!/usr/bin/env bash
# Builds Release (build-release) and makes the Debian package there with CPack,
# then checks it with lintian and its AppStream metadata with appstreamcli.
# Usage: scripts/package.sh [build-folder]   prints the package's path last
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir="${1:-build-release}"
# Debian's hardening flags, as a package built by dpkg-buildpackage gets them,
# without -g: CPack strips the programs anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
export CXXFLAGS="${flags//-g /}"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
# The programs and what installs with them; tests and benchmarks are not shipped.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DLUMIVAR_TESTS=OFF -DLUMIVAR_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/lumivar_*.deb
(cd "$dir" && cpack -G DEB >cpack.log) || { cat "$dir/cpack.log" >&2; exit 1; }
deb="$(ls "$dir"/lumivar_*.deb)"

# lintian refuses nothing but errors; its warnings are shown for a human to read.
lintian --fail-on error --tag-display-limit 0 "$deb"
metainfo="$(mktemp)"
trap 'rm -f "$metainfo"' EXIT
dpkg-deb --fsys-tarfile "$deb" |
    tar -xO ./usr/share/metainfo/org.lumivar.Lumivar.metainfo.xml >"$metainfo"
appstreamcli validate --no-net --no-color "$metainfo" >&2
echo "$deb"
