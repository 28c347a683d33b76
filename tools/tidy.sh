#!/bin/bash
# Runs clang-tidy over the game, the tools and the tests, and fails on any finding.
# An argument narrows it to the folders that match: `tools/tidy.sh engine_ui`.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
source "$root/tools/setup/common.sh"
cd "$root"

install_packages build tidy

# The release preset gives one unit for each folder, which is several times quicker than file by file.
# Clang cannot read g++'s precompiled headers, and does not know all of its warnings. Nothing is built: the sanitizer is
# named only to bring in the fuzzer's sources.
cmake --preset release -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DBIGTOP_SANITIZE=fuzzer-no-link >/dev/null
run-clang-tidy -p build-tidy -j "$(job_count)" -quiet -extra-arg=-Wno-unknown-warning-option "$@"
