#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program ends on SIGINT (Ctrl+C in its terminal) and SIGHUP (its
# terminal closed, a logout) as on SIGTERM and File > Exit: with status 0 and
# nothing printed, its web engine's helpers gone with it. So it does in its
# credit message at start, which runs an event loop of its own, and at the
# lookup window.
# Usage: endonsignal.sh PROGRAM SAMPLE_SITE LAYOUT_ENV
set -euo pipefail
program="$1"
sample_site="$2"

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/program.sh"
load_env "$3"

work="$(mktemp -d)"
use_empty_home "$work"
PROGRAM_LOG="$work/program.log"
cleanup() {
    [[ -n "${program_pid:-}" ]] && kill -KILL "$program_pid" 2>/dev/null || true
    [[ -n "${SITE_PID:-}" ]] && kill "$SITE_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Sends the signal SIGNAL to the program and checks how it ends; WHERE ends
# each failure's message.
expect_clean_end() {
    local signal="$1" where="$2" helpers pid
    helpers="$(descendants "$program_pid")"
    kill -"$signal" "$program_pid"
    expect_end "$program_pid" 0 "on SIG$signal $where"
    for pid in $(still_running "$helpers"); do
        wait_for_end "$pid" || fail "helper process $pid outlived the program"
    done
    [[ ! -s "$PROGRAM_LOG" ]] || fail "the program printed on SIG$signal $where"
    program_pid=""
}

start_sample_site "$sample_site" "$work/site.log"
for signal in INT HUP; do
    "$program" >"$PROGRAM_LOG" 2>&1 &
    program_pid=$!
    wait_for program_windows "$program_pid" || fail "no credit message within 30 s"
    expect_clean_end "$signal" "in the credit message"

    "$program" >"$PROGRAM_LOG" 2>&1 &
    program_pid=$!
    open_lookup_window "$program_pid"
    expect_clean_end "$signal" "at the lookup window"
    echo "PASS: SIG$signal ended the program with status 0"
done
