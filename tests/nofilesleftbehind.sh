#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Runs the real program with an empty home folder, on a display of its own
# with no session bus, as a desktop started without one is: looks up a player
# through the sample site and ends the program, once with File > Exit and
# once by closing its window. Each time it checks that the program printed
# nothing on standard error, that nothing was written to the home folder or
# the runtime folder, and that no process that the program started (the
# engine's helpers, a session bus) is left.
# Usage: nofilesleftbehind.sh PROGRAM SAMPLE_SITE LAYOUT_ENV
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/programtest.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/display.sh"

# The window manager keeps its own files in the user's home, not the
# program's.
start_display
at_exit stop_display
begin_program_test "$@"
site_log="$WORK/site.log"
# Every process that the program starts, however far removed, inherits it.
marker="QELHS_RUN=$$-$RANDOM"
# No session bus is announced: none in the environment, none in the (empty)
# runtime folder.
unset DBUS_SESSION_BUS_ADDRESS
start_sample_site "$SAMPLE_SITE" "$site_log"

# The processes that the program started and that still run, one id a line.
left_running() {
    still_running "$started"
    processes_with "$marker"
}

nothing_left_running() {
    [[ -z "$(left_running)" ]]
}

# One run of the program, ended by END: exit (File > Exit) or close (the
# window's close box, Alt+F4).
run_once() {
    env "$marker" "$PROGRAM" 2>"$PROGRAM_LOG" &
    PROGRAM_PID=$!

    open_lookup_window "$PROGRAM_PID"

    look_up_player "$WINDOW" txtUsername "Ann Lee" "$site_log"
    # The engine's helpers, which rewrite their environment (their title
    # goes there), are found as the program's descendants.
    started="$(descendants "$PROGRAM_PID")"
    [[ -n "$started" ]] || fail "no process of the engine's was found while the program ran"

    case "$1" in
        exit) choose_file_menu_item "$WINDOW" 3 ;;
        close) xdotool windowactivate --sync "$WINDOW" key alt+F4 ;;
    esac
    expect_end "$PROGRAM_PID" 0 "($1)"
    PROGRAM_PID=""

    [[ ! -s "$PROGRAM_LOG" ]] || fail "the program printed on standard error ($1)"
    local left
    left="$(find "$HOME" "$XDG_RUNTIME_DIR" -mindepth 1)"
    [[ -z "$left" ]] || fail "files left behind ($1):"$'\n'"$left"
    # The engine's helpers end with the program, at most a moment later.
    wait_for nothing_left_running ||
        fail "processes left behind ($1):"$'\n'"$(ps -o pid=,args= -p "$(left_running | paste -sd,)")"
}

run_once exit
run_once close
echo "PASS: nothing was printed or left behind"
