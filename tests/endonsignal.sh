#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# The real program ends on SIGINT (Ctrl+C in its terminal) and SIGHUP (its
# terminal closed, a logout) as on SIGTERM and File > Exit: with status 0 and
# nothing printed, its web engine's helpers gone with it. So it does in its
# credit message at start, which runs an event loop of its own, and at the
# lookup window.
# Usage: endonsignal.sh PROGRAM SAMPLE_SITE LAYOUT_ENV
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/programtest.sh"
begin_program_test "$@"

# Sends the signal SIGNAL to the program and checks how it ends; WHERE ends
# each failure's message.
expect_clean_end() {
    local signal="$1" where="$2" helpers pid
    helpers="$(descendants "$PROGRAM_PID")"
    kill -"$signal" "$PROGRAM_PID"
    expect_end "$PROGRAM_PID" 0 "on SIG$signal $where"
    for pid in $(still_running "$helpers"); do
        wait_for_end "$pid" || fail "helper process $pid outlived the program"
    done
    [[ ! -s "$PROGRAM_LOG" ]] || fail "the program printed on SIG$signal $where"
    PROGRAM_PID=""
}

start_sample_site "$SAMPLE_SITE" "$WORK/site.log"
for signal in INT HUP; do
    "$PROGRAM" >"$PROGRAM_LOG" 2>&1 &
    PROGRAM_PID=$!
    wait_for program_windows "$PROGRAM_PID" || fail "no credit message within 30 s"
    expect_clean_end "$signal" "in the credit message"

    "$PROGRAM" >"$PROGRAM_LOG" 2>&1 &
    PROGRAM_PID=$!
    open_lookup_window "$PROGRAM_PID"
    expect_clean_end "$signal" "at the lookup window"
    echo "PASS: SIG$signal ended the program with status 0"
done
