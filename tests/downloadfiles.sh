#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Runs the real program with an empty home folder against the sample site and
# downloads the update as a user would, through the real save dialog:
# - the dialog, opened and cancelled, writes nothing, and while it is open the
#   lookup window still looks players up;
# - a running download keeps the program going after both of its windows
#   have closed, until the download's own window closes;
# - File > Exit and SIGTERM during a download end the program with status 0
#   and leave no partial file; after SIGKILL, the next start removes it.
# Usage: downloadfiles.sh PROGRAM SAMPLE_SITE LAYOUT_ENV
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/programtest.sh"
begin_program_test "$@"

# A session bus of the script's own, as a desktop has one, started outside the
# program's home and runtime folders (a run with no bus at all is another
# test's); without one, the desktop's libraries would start one in there.
mkdir "$WORK/bus"
bus_info="$(HOME="$WORK/bus" XDG_RUNTIME_DIR="$WORK/bus" \
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)" ||
    fail "no session bus could be started"
export DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus_info")"
at_exit kill "$(sed -n 2p <<<"$bus_info")"
site_log="$WORK/site.log"
downloads="$HOME/Downloads"
SAVE_TITLE='Save File'
DOWNLOAD_TITLE='Downloading Peakboard.exe'

start_program() {
    "$PROGRAM" >>"$PROGRAM_LOG" 2>&1 &
    PROGRAM_PID=$!
    open_lookup_window "$PROGRAM_PID"
}

# Opens the update window with File > Update and presses its Update button,
# which has the focus; waits for the save dialog. Sets UPDATE and DIALOG.
press_update() {
    choose_file_menu_item "$WINDOW" 2
    wait_for_window "$PROGRAM_PID" "$UPDATE_TITLE" UPDATE "no update window"
    wait_for site_asked_for "$site_log" "$UPDATE_NOTES_ADDRESS" || fail "the update notes were not requested"
    xdotool windowactivate --sync "$UPDATE" key space
    wait_for site_asked_for "$site_log" "$DOWNLOAD_ADDRESS" || fail "the download was not requested"
    wait_for_window "$PROGRAM_PID" "$SAVE_TITLE" DIALOG "no save dialog"
    # It takes the focus, and comes to the front, a moment after it shows;
    # until then a window brought to the front may go behind it again.
    wait_for has_focus "$DIALOG" || fail "the save dialog did not take the focus"
}

# Saves under the offered name, in the download folder, and waits for the
# partial file to grow there. Sets DOWNLOAD to the download's window.
save_and_wait_for_transfer() {
    xdotool windowactivate --sync "$DIALOG" key Return
    wait_for_window "$PROGRAM_PID" "$DOWNLOAD_TITLE" DOWNLOAD "no download window"
    wait_for bash -c "[[ \$(find '$downloads' -name '.Peakboard.exe.*' -size +64k | wc -l) -gt 0 ]]" ||
        fail "no partial file is being written"
}

expect_empty() {
    local left
    left="$(find "$@" -mindepth 1)"
    [[ -z "$left" ]] || fail "files left behind:"$'\n'"$left"
}

# 1. The save dialog, opened and cancelled, with no download folder.
start_sample_site "$SAMPLE_SITE" "$site_log"
start_program
press_update
# The dialog blocks the update window alone: the lookup window comes to the
# front, and a lookup still goes out.
activated() {
    xdotool windowactivate --sync "$1" && has_focus "$1"
}
wait_for activated "$WINDOW" ||
    fail "the lookup window did not come to the front while the save dialog was open"
look_up_player "$WINDOW" txtUsername Grimbold "$site_log" "while the save dialog was open"
program_windows "$PROGRAM_PID" "$SAVE_TITLE" >/dev/null || fail "the save dialog went away"
xdotool windowactivate --sync "$DIALOG" key Escape
no_window() {
    ! program_windows "$@"
}
wait_for no_window "$PROGRAM_PID" "$SAVE_TITLE" || fail "the save dialog did not close"
# The focus goes back to the window whose download it was.
wait_for has_focus "$UPDATE" || fail "the update window did not get the focus back"
choose_file_menu_item "$WINDOW" 3
expect_end "$PROGRAM_PID" 0 "on File > Exit"
PROGRAM_PID=""
expect_empty "$HOME" "$XDG_RUNTIME_DIR"
echo "PASS: the cancelled save dialog left nothing behind, and the lookup window stayed usable"

# The rest downloads, slowly: 4 MiB at some 200 KiB/s.
stop_sample_site
start_sample_site "$SAMPLE_SITE" "$site_log" --throttle 8192:40
mkdir "$downloads"

# 2. Both windows closed while the download runs.
start_program
press_update
save_and_wait_for_transfer
xdotool windowactivate --sync "$UPDATE" key alt+F4
xdotool windowactivate --sync "$WINDOW" key alt+F4
wait_for no_window "$PROGRAM_PID" "$UPDATE_TITLE" || fail "the windows did not close"
# Still running, and the transfer goes on.
size_before="$(find "$downloads" -name '.Peakboard.exe.*' -printf '%s\n' | sort -n | tail -1)"
wait_for bash -c "[[ \$(find '$downloads' -name '.Peakboard.exe.*' -printf '%s\n' | sort -n | tail -1) -gt $size_before ]]" ||
    fail "the download stopped when the program's other windows closed"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended while its download ran"
xdotool windowactivate --sync "$DOWNLOAD" key alt+F4
expect_end "$PROGRAM_PID" 0 "when the download's window closed"
PROGRAM_PID=""
expect_empty "$downloads"
echo "PASS: the download kept the program running until its window closed"

# 3. File > Exit while the download runs.
start_program
press_update
save_and_wait_for_transfer
choose_file_menu_item "$WINDOW" 3
expect_end "$PROGRAM_PID" 0 "on File > Exit"
PROGRAM_PID=""
expect_empty "$downloads"
echo "PASS: File > Exit ended the download and left no partial file"

# 4. SIGTERM while the download runs; the engine's helpers go too.
start_program
press_update
save_and_wait_for_transfer
mapfile -t helpers < <(pgrep -P "$PROGRAM_PID" || true)
[[ ${#helpers[@]} -gt 0 ]] || fail "no helper processes of the web engine"
kill -TERM "$PROGRAM_PID"
expect_end "$PROGRAM_PID" 0 "on SIGTERM"
PROGRAM_PID=""
expect_empty "$downloads"
for pid in "${helpers[@]}"; do
    wait_for_end "$pid" || fail "helper process $pid outlived the program"
done
echo "PASS: SIGTERM ended the program with status 0 and left no partial file"

# 5. SIGKILL leaves the partial file; the next start removes it.
start_program
press_update
save_and_wait_for_transfer
kill -KILL "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
PROGRAM_PID=""
[[ -n "$(find "$downloads" -name '.Peakboard.exe.*')" ]] || fail "SIGKILL left no partial file to find"
start_program
expect_empty "$downloads"
choose_file_menu_item "$WINDOW" 3
expect_end "$PROGRAM_PID" 0 "on File > Exit"
PROGRAM_PID=""
echo "PASS: the next start removed what a killed run left behind"
