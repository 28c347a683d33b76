#!/bin/bash
# Runs a test program and fails it when it ends before its tests have, whatever its exit status says: a sanitizer
# that gives up or a stray exit can otherwise pass for success. The test framework makes the file at its start and
# removes it once it has run every test.
set -u
unfinished=$(mktemp)
TEST_PREMATURE_EXIT_FILE=$unfinished "$@"
status=$?
if [[ -e $unfinished ]]; then
    rm -f "$unfinished"
    echo "$1 ended with status $status before its tests had finished" >&2
    exit $((status == 0 ? 1 : status))
fi
exit "$status"
