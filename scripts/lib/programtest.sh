# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# The opening that the tests of the real program share. Sourced, not run.
# shellcheck disable=SC2034 # The variables set here are for the tests.

source "$(dirname "${BASH_SOURCE[0]}")/program.sh"

# begin_program_test PROGRAM SAMPLE_SITE LAYOUT_ENV: sets PROGRAM and
# SAMPLE_SITE, loads LAYOUT_ENV (the build's layout.env), makes the folder
# WORK with an empty home and runtime folder in it, and names PROGRAM_LOG
# there for the program's output. When the script ends, the program
# (PROGRAM_PID, while it is set) and the sample site are stopped and WORK
# is removed; at_exit adds more to undo, which is undone first.
begin_program_test() {
    PROGRAM="$1"
    SAMPLE_SITE="$2"
    load_env "$3"
    WORK="$(mktemp -d)"
    at_exit end_program_test
    use_empty_home "$WORK"
    PROGRAM_LOG="$WORK/program.log"
}

end_program_test() {
    [[ -n "${PROGRAM_PID:-}" ]] && kill -KILL "$PROGRAM_PID" 2>/dev/null
    stop_sample_site
    rm -rf "$WORK"
}
