#!/bin/bash
# Installs what is missing, builds the save fuzzer into build-fuzz/ and runs it for ten minutes.
# Arguments go to libFuzzer: tools/fuzz/run.sh -max_total_time=60 -jobs=2
# An input that fails is kept as build-fuzz/crash-* or timeout-*; build-fuzz/bigtop-fuzz FILE plays it again.
set -euo pipefail
root=$(readlink -f "$(dirname "$(readlink -f "$0")")/../..")
source "$root/tools/setup/common.sh"

install_packages build fuzz
build fuzz build-fuzz bigtop-fuzz

cd "$root/build-fuzz"
mkdir -p corpus
export LSAN_OPTIONS=suppressions=$root/.ci/leaks.supp UBSAN_OPTIONS=print_stacktrace=1
exec ./bigtop-fuzz -max_total_time=600 -max_len=16384 -timeout=60 -print_funcs=0 -print_final_stats=1 "$@" corpus
