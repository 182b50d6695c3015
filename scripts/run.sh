#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor (arguments go to the editor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -x build/app/lumivar ]; then
    # The editor looks for its help file in the current folder.
    cd build/app && exec ./lumivar "$@"
else
    exec build/app/lumivar-cli --help
fi
