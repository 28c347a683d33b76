#!/bin/bash
# Installs what is missing, builds the game into build/ and starts it with the given arguments.
# With --build-only it stops after building.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/setup/common.sh"

install_packages build
if [[ ${1:-} == --build-only ]]; then
    build release build bigtop bigtop-dev
else
    build release build bigtop
    exec "$root/build/bigtop" "$@"
fi
