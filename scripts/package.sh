#!/usr/bin/env bash
# Builds the Debian packages the Debian way (dpkg-buildpackage, debian/) from a
# clean copy of the working tree in FOLDER (default build-release), then checks
# the source and binary packages with lintian and the AppStream metadata with
# appstreamcli. Prints the package's path last.
#   scripts/package.sh [FOLDER]             the tests run too (dh_auto_test, offscreen)
#   DEB_BUILD_OPTIONS=nocheck scripts/package.sh [FOLDER]   without them
# A quick package of any build folder: cpack -G DEB in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir="${1:-build-release}"
version="$(dpkg-parsechangelog -SVersion)"
tree="$dir/lumivar-$version"

# The files git knows (committed or not, but not ignored), nothing a build left.
rm -rf "$dir"
mkdir -p "$tree"
git ls-files -z --cached --others --exclude-standard |
    xargs -0 -I{} sh -c '[ -e "$1" ] && printf "%s\0" "$1" || true' sh {} |
    tar --null --files-from=- -cf - | tar -xf - -C "$tree"

# No ccache: two builds of the same sources must each compile everything, or
# the comparison of their packages would prove nothing about the compiler's output.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(nproc)"
(cd "$tree" && dpkg-buildpackage -us -uc >../dpkg-buildpackage.log 2>&1) || {
    tail -n 60 "$dir/dpkg-buildpackage.log" >&2
    echo "dpkg-buildpackage failed; the whole log is $dir/dpkg-buildpackage.log" >&2
    exit 1
}
# The screenshot the metainfo names, to be published at its address.
cp "$tree"/obj-*/packaging/screenshots/cycles.png "$dir/"
rm -rf "$tree"

changes="$(ls "$dir"/lumivar_*.changes)"
deb="$(ls "$dir"/lumivar_*.deb)"
# No error and no warning; the information tags are shown (README says which stay).
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$changes"
metainfo="$(mktemp)"
trap 'rm -f "$metainfo"' EXIT
dpkg-deb --fsys-tarfile "$deb" |
    tar -xO ./usr/share/metainfo/org.lumivar.lumivar.metainfo.xml >"$metainfo"
appstreamcli validate --pedantic --no-net --no-color "$metainfo" >&2
echo "$deb"
