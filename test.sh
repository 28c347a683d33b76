#!/bin/bash
# Installs what is missing, builds everything into build/ and runs the tests, which need no display or sound card.
# Arguments go to ctest: ./test.sh -R Tween
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/setup/common.sh"

install_packages build
build release build
run_tests build "$@"
