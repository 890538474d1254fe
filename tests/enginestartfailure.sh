#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Starts the real program where its web engine cannot come up, and checks
# that it says why in its own report of a failure, and ends with status 1,
# rather than ending from inside the engine with no window or running on with
# panels that show nothing; and where the engine can run without something,
# that the program runs too.
# Usage: enginestartfailure.sh CASE PROGRAM SAMPLE_SITE LAYOUT_ENV
#   root-sandbox   as root with the engine's sandbox on (skipped, status 77,
#                  when not run as root)
#   no-helper      the engine's helper program pointed at nothing
#   helper-fails   the engine's helper program pointed at one that ends at
#                  once with a failure status
#   no-resources   the engine's resources pointed at an empty folder
#   no-locales     the engine's translations pointed at an empty folder: the
#                  engine warns, and the program looks a player up and shows
#                  the page
#   no-plugin      the program copied away from its web engine plugin
set -euo pipefail
case_name="$1"
shift
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/programtest.sh"
begin_program_test "$@"
mkdir "$WORK/empty"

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
        # The engine's own words, which name the place it looked in.
        environment=(QTWEBENGINEPROCESS_PATH="$WORK/nothing")
        reason="The following paths were searched for Qt WebEngine Process:"
        place="$WORK/nothing"
        ;;
    helper-fails)
        printf '#!/bin/sh\nexit 1\n' >"$WORK/helper"
        chmod +x "$WORK/helper"
        environment=(QTWEBENGINEPROCESS_PATH="$WORK/helper")
        reason="The web engine's helper program $WORK/helper cannot show any page:"
        ;;
    no-resources)
        environment=(QTWEBENGINE_RESOURCES_PATH="$WORK/empty")
        reason="The following paths were searched for Qt WebEngine resources:"
        place="$WORK/empty"
        ;;
    no-locales)
        environment=(QTWEBENGINE_LOCALES_PATH="$WORK/empty")
        ;;
    no-plugin)
        mkdir "$WORK/bin"
        cp "$PROGRAM" "$WORK/bin/"
        PROGRAM="$WORK/bin/$(basename "$PROGRAM")"
        reason="The web view component (the library qelhs_webengine) was not found; it was looked for in $WORK/bin and "
        ;;
    *)
        fail "no such case: $case_name"
        ;;
esac

# The number of colours in the player's panel of the lookup window WINDOW: one
# while it is empty or black, many once a page with text shows.
panel_colours() {
    lookup_geometry "$1"
    import -window "$1" -crop \
        "${LOOKUP_WBHS_WIDTH}x${LOOKUP_WBHS_HEIGHT}+${LOOKUP_WBHS_LEFT}+$((MENU_BAR_HEIGHT + LOOKUP_WBHS_TOP))" \
        png:- 2>/dev/null | convert png:- -format %k info:
}

page_shown() {
    (( $(panel_colours "$1") > 2 ))
}

if [[ "$case_name" == no-locales ]]; then
    start_sample_site "$SAMPLE_SITE" "$WORK/site.log"
    env "${environment[@]}" "$PROGRAM" 2>"$PROGRAM_LOG" &
    PROGRAM_PID=$!
    open_lookup_window "$PROGRAM_PID"
    look_up_player "$WINDOW" txtUsername "Ann Lee" "$WORK/site.log"
    wait_for page_shown "$WINDOW" || fail "the player's page did not show"
    ! grep -q '^qel-hs: ' "$PROGRAM_LOG" || fail "the program reported a failure"
    xdotool windowactivate --sync "$WINDOW" key alt+F4
    expect_end "$PROGRAM_PID" 0
    PROGRAM_PID=""
    echo "PASS: the program runs and shows its pages without the engine's translations"
    exit 0
fi

# The program's windows that are not message boxes: the lookup window.
main_windows() {
    local id
    for id in $(program_windows "$1"); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
            echo "$id"
    done
}

two_boxes() {
    (( $(program_windows "$1" | wc -l) >= 2 ))
}

# The engine comes up while the credit message is up, and what stops it then
# is reported over the message, which nobody has dismissed: the report is the
# box made after it.
expect_report_over_credit_message() {
    local pid="$1" box
    wait_for program_windows "$pid" || fail "no credit message within 30 s"
    wait_for grep -qF -- "qel-hs: $2" "$PROGRAM_LOG" || fail "the program did not report: $2"
    wait_for two_boxes "$pid" || fail "no message box with the report"
    box="$(program_windows "$pid" | sort -n | tail -1)"
    [[ -z "$(main_windows "$pid")" ]] || fail "the lookup window came up"
    xdotool windowactivate --sync "$box" key Return
    expect_end "$pid" 1 "after its report"
}

env "${environment[@]}" "$PROGRAM" 2>"$PROGRAM_LOG" &
PROGRAM_PID=$!
case "$case_name" in
    root-sandbox | no-plugin) expect_fatal_error "$PROGRAM_PID" "$PROGRAM_LOG" "$reason" ;;
    *) expect_report_over_credit_message "$PROGRAM_PID" "$reason" ;;
esac
PROGRAM_PID=""
if [[ -n "${place:-}" ]]; then
    grep -qF -- "  $place" "$PROGRAM_LOG" || fail "the report does not name $place"
fi
echo "PASS: $case_name ends in the program's report"
