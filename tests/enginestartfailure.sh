#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program where its web engine cannot come up, and checks
# that it says why in its own report of a failure, and ends with status 1,
# rather than ending from inside the engine with no window.
# Usage: enginestartfailure.sh CASE PROGRAM
#   root-sandbox   as root with the engine's sandbox on (skipped, status 77,
#                  when not run as root)
#   no-helper      the engine's helper program pointed at nothing
#   no-resources   the engine's resources pointed at an empty folder
#   no-locales     the engine's translations pointed at an empty folder
#   no-plugin      the program copied away from its web engine plugin
set -euo pipefail
case_name="$1"
program="$2"

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/program.sh"

work="$(mktemp -d)"
use_empty_home "$work"
PROGRAM_LOG="$work/errors"
cleanup() {
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/empty"

# Whatever the test run has set for the engine, each case sets only its own.
unset QTWEBENGINEPROCESS_PATH QTWEBENGINE_RESOURCES_PATH QTWEBENGINE_LOCALES_PATH
unset QTWEBENGINE_CHROMIUM_FLAGS
environment=()
case "$case_name" in
    root-sandbox)
        if [[ $(id -u) -ne 0 ]]; then
            echo "SKIP: needs root"
            exit 77
        fi
        unset QTWEBENGINE_DISABLE_SANDBOX
        reason="The web engine does not start as root (the administrator) with its sandbox on."
        ;;
    no-helper)
        environment=(QTWEBENGINEPROCESS_PATH="$work/nothing")
        reason="The web engine's helper program (QtWebEngineProcess) was not found at $work/nothing."
        ;;
    no-resources)
        environment=(QTWEBENGINE_RESOURCES_PATH="$work/empty")
        reason="The web engine's resources (qtwebengine_resources.pak) were not found at $work/empty."
        ;;
    no-locales)
        environment=(QTWEBENGINE_LOCALES_PATH="$work/empty")
        reason="The web engine's translations (qtwebengine_locales) were not found at $work/empty."
        ;;
    no-plugin)
        mkdir "$work/bin"
        cp "$program" "$work/bin/"
        program="$work/bin/$(basename "$program")"
        reason="The web view component (the library qelhs_webengine) was not found; it was looked for in $work/bin and "
        ;;
    *)
        fail "no such case: $case_name"
        ;;
esac

env "${environment[@]}" "$program" 2>"$PROGRAM_LOG" &
program_pid=$!
expect_fatal_error "$program_pid" "$PROGRAM_LOG" "$reason"
program_pid=""
echo "PASS: $case_name ends in the program's report"
