# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# The test legs that the host (scripts/test) and the Qt 6.8 root
# (scripts/test-qt68) both run on a build of the whole suite, each on a
# display of its own. Sourced, not run. A leg that both Qt versions should
# run goes into run_suite_legs, and both scripts run it.

source "$(dirname "${BASH_SOURCE[0]}")/../display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# Starts a display of its own (Xvfb with openbox) and sets the environment
# that the tests run in there; stop_test_display ends it, and so does the
# script's end.
start_test_display() {
    trap stop_display EXIT
    start_display
    export QT_QPA_PLATFORM=xcb
    engine_sandbox_off_as_root
}

stop_test_display() {
    stop_display
    trap - EXIT
}

# Runs ctest in BUILD_DIR with the suite's own options; CTEST_ARGS follow.
run_ctest() {
    local build_dir="$1"
    shift
    (cd "$build_dir" && ctest --output-on-failure --timeout 300 "$@")
}

# Runs the whole suite of the build in BUILD_DIR, or the part that
# CTEST_ARGS choose, on X11. WHERE names the leg in its headings ("on the
# host", "on Qt 6.8").
run_suite_legs() {
    local where="$1" build_dir="$2"
    shift 2
    echo "== All tests $where"
    start_test_display
    run_ctest "$build_dir" "$@"
    stop_test_display
}
