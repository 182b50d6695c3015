#!/usr/bin/env bash
# Compares the binary packages of two scripts/package.sh folders byte for byte;
# where they differ, says which files inside differ (diffoscope, if installed,
# tells more).
# Usage: scripts/same-packages.sh FOLDER-A FOLDER-B
set -euo pipefail
a="$1" b="$2"
status=0
count=0
for first in "$a"/*.deb; do
    name="$(basename "$first")"
    count=$((count + 1))
    if [ ! -f "$b/$name" ]; then
        echo "$name: only in $a" >&2
        status=1
    elif cmp -s "$first" "$b/$name"; then
        echo "$name: the same ($(sha256sum <"$first" | cut -c1-16)…)"
    else
        echo "$name: DIFFERS between $a and $b" >&2
        work="$(mktemp -d)"
        dpkg-deb -R "$first" "$work/a" && dpkg-deb -R "$b/$name" "$work/b"
        diff -rq "$work/a" "$work/b" >&2 || true
        rm -rf "$work"
        status=1
    fi
done
[ "$count" -gt 0 ] || { echo "no package in $a" >&2; exit 1; }
exit "$status"
