# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# The program's process and the processes it starts. Sourced, not run; needs
# basics.sh.

# Waits up to 30 s for the program PID, a child of this shell that has been
# told to end, to end, and fails unless it ends with status STATUS; NOTE, if
# given, ends each failure's message.
expect_end() {
    local pid="$1" expected="$2" note="${3:+ $3}" status=0
    wait_for_end "$pid" || fail "the program did not end$note"
    wait "$pid" || status=$?
    [[ $status -eq $expected ]] || fail "the program ended with status $status, not $expected$note"
}

# The processes whose environment holds the line NAME=VALUE, one id a line:
# a program started with it, and every process that it started in turn,
# however far removed (it need not be exported to this shell).
processes_with() {
    grep -lsxzF -- "$1" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
}

# The start time of the process PID (in clock ticks after boot); empty when
# there is no such process.
process_start_time() {
    sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f20
}

# The processes that the process PID started and those that they started in
# turn, as PID:START_TIME lines, for still_running.
descendants() {
    local child
    for child in $(pgrep -P "$1" || true); do
        echo "$child:$(process_start_time "$child")"
        descendants "$child"
    done
}

# Of the PID:START_TIME lines that descendants gave, the ids of the
# processes that still run.
still_running() {
    local line
    for line in $1; do
        [[ "$(process_start_time "${line%%:*}")" == "${line#*:}" ]] && echo "${line%%:*}"
    done
    return 0
}

