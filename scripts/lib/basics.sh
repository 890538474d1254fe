# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# What every script that runs the program leans on: failing with a message,
# reading the KEY=VALUE files that the build writes, undoing things when the
# script ends, and waiting for something to come true. Sourced, not run.
# shellcheck disable=SC2034 # The variables set here are for the scripts.

# Ends the script with a message. Where PROGRAM_LOG names the file that holds
# the program's output, its end is shown too.
fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${PROGRAM_LOG:-}" && -s "$PROGRAM_LOG" ]]; then
        echo "-- the end of the program's output:" >&2
        tail -n 30 "$PROGRAM_LOG" >&2
    fi
    exit 1
}

# Reads the KEY=VALUE lines of a file that the build writes (run.env,
# layout.env) into shell variables of those names; # starts a comment.
load_env() {
    [[ -f "$1" ]] || fail "$1 is missing; build first (scripts/build)"
    local line key
    while IFS= read -r line; do
        [[ -z "$line" || "$line" == \#* ]] && continue
        key="${line%%=*}"
        [[ "$line" == *=* && "$key" =~ ^[A-Z_][A-Z0-9_]*$ ]] || fail "$1: not a KEY=VALUE line: $line"
        # The value is the rest of the line as it is, a trailing = included.
        printf -v "$key" '%s' "${line#*=}"
    done <"$1"
}

# Runs COMMAND... when the script ends, however it ends; the commands run
# in the reverse order of their adding, and a failing one does not stop
# the rest.
declare -p AT_EXIT >/dev/null 2>&1 || AT_EXIT=()
at_exit() {
    AT_EXIT=("$(printf '%q ' "$@")" "${AT_EXIT[@]}")
    trap run_at_exit EXIT
}

run_at_exit() {
    local status=$? command
    for command in "${AT_EXIT[@]}"; do
        eval "$command" || true
    done
    return "$status"
}

# Runs COMMAND... every STEP seconds until it succeeds, for at most 30 s;
# false if it never did. It runs in this shell, so a function may keep what
# it saw from one try to the next.
poll_every() {
    local step="$1" deadline=$((SECONDS + 30))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep "$step"
    done
}

# Waits up to 30 s for COMMAND... to succeed, trying ten times a second.
wait_for() {
    poll_every 0.1 "$@"
}

process_gone() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits up to 30 s for the process PID to end; false if it is still running.
wait_for_end() {
    wait_for process_gone "$1"
}
