#!/usr/bin/env bash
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
program="$1"
sample_site="$2"

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/program.sh"
load_env "$3"

work="$(mktemp -d)"
# A session bus of the script's own, as a desktop has one, started outside the
# program's home and runtime folders (a run with no bus at all is another
# test's); without one, the desktop's libraries would start one in there.
mkdir "$work/bus"
bus_info="$(HOME="$work/bus" XDG_RUNTIME_DIR="$work/bus" \
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)" ||
    fail "no session bus could be started"
export DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus_info")"
bus_pid="$(sed -n 2p <<<"$bus_info")"
use_empty_home "$work"
site_log="$work/site.log"
PROGRAM_LOG="$work/program.log"
downloads="$HOME/Downloads"
SAVE_TITLE='^Save File$'
DOWNLOAD_TITLE='^Downloading Peakboard\.exe$'

cleanup() {
    [[ -n "${program_pid:-}" ]] && kill -KILL "$program_pid" 2>/dev/null || true
    [[ -n "${SITE_PID:-}" ]] && kill "$SITE_PID" 2>/dev/null || true
    [[ -n "${bus_pid:-}" ]] && kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_program() {
    "$program" >>"$PROGRAM_LOG" 2>&1 &
    program_pid=$!
    open_lookup_window "$program_pid"
}

# Opens the update window with File > Update and presses its Update button,
# which has the focus; waits for the save dialog. Sets UPDATE and DIALOG.
press_update() {
    choose_file_menu_item "$WINDOW" 2
    wait_for program_windows "$program_pid" "$UPDATE_TITLE" || fail "no update window"
    UPDATE="$(program_windows "$program_pid" "$UPDATE_TITLE" | head -1)"
    wait_for grep -qF 'peakboard/updates.htm' "$site_log" || fail "the update notes were not requested"
    xdotool windowactivate --sync "$UPDATE" key space
    wait_for grep -qF 'peakboard/Peakboard.exe' "$site_log" || fail "the download was not requested"
    wait_for program_windows "$program_pid" "$SAVE_TITLE" || fail "no save dialog"
    DIALOG="$(program_windows "$program_pid" "$SAVE_TITLE" | head -1)"
    # It takes the focus, and comes to the front, a moment after it shows;
    # until then a window brought to the front may go behind it again.
    wait_for bash -c "[[ \$(xdotool getwindowfocus) == $DIALOG ]]" ||
        fail "the save dialog did not take the focus"
}

# Saves under the offered name, in the download folder, and waits for the
# partial file to grow there. Sets DOWNLOAD to the download's window.
save_and_wait_for_transfer() {
    xdotool windowactivate --sync "$DIALOG" key Return
    wait_for program_windows "$program_pid" "$DOWNLOAD_TITLE" || fail "no download window"
    DOWNLOAD="$(program_windows "$program_pid" "$DOWNLOAD_TITLE" | head -1)"
    wait_for bash -c "[[ \$(find '$downloads' -name '.Peakboard.exe.*' -size +64k | wc -l) -gt 0 ]]" ||
        fail "no partial file is being written"
}

expect_empty() {
    local left
    left="$(find "$@" -mindepth 1)"
    [[ -z "$left" ]] || fail "files left behind:"$'\n'"$left"
}

# 1. The save dialog, opened and cancelled, with no download folder.
start_sample_site "$sample_site" "$site_log"
start_program
press_update
# The dialog blocks the update window alone: the lookup window comes to the
# front, and a lookup still goes out.
wait_for bash -c "xdotool windowactivate --sync $WINDOW && [[ \$(xdotool getwindowfocus) == $WINDOW ]]" ||
    fail "the lookup window did not come to the front while the save dialog was open"
look_up_player "$WINDOW" txtUsername Grimbold "$site_log" "while the save dialog was open"
program_windows "$program_pid" "$SAVE_TITLE" >/dev/null || fail "the save dialog went away"
xdotool windowactivate --sync "$DIALOG" key Escape
wait_for bash -c "! xdotool search --all --onlyvisible --pid $program_pid --name '$SAVE_TITLE'" ||
    fail "the save dialog did not close"
# The focus goes back to the window whose download it was.
wait_for bash -c "[[ \$(xdotool getwindowfocus) == $UPDATE ]]" ||
    fail "the update window did not get the focus back"
choose_file_menu_item "$WINDOW" 3
expect_end "$program_pid" 0 "on File > Exit"
program_pid=""
expect_empty "$HOME" "$XDG_RUNTIME_DIR"
echo "PASS: the cancelled save dialog left nothing behind, and the lookup window stayed usable"

# The rest downloads, slowly: 4 MiB at some 200 KiB/s.
kill "$SITE_PID"
wait "$SITE_PID" 2>/dev/null || true
start_sample_site "$sample_site" "$site_log" --throttle 8192:40
mkdir "$downloads"

# 2. Both windows closed while the download runs.
start_program
press_update
save_and_wait_for_transfer
xdotool windowactivate --sync "$UPDATE" key alt+F4
xdotool windowactivate --sync "$WINDOW" key alt+F4
wait_for bash -c "! xdotool search --all --onlyvisible --pid $program_pid --name '$UPDATE_TITLE'" ||
    fail "the windows did not close"
# Still running, and the transfer goes on.
size_before="$(find "$downloads" -name '.Peakboard.exe.*' -printf '%s\n' | sort -n | tail -1)"
wait_for bash -c "[[ \$(find '$downloads' -name '.Peakboard.exe.*' -printf '%s\n' | sort -n | tail -1) -gt $size_before ]]" ||
    fail "the download stopped when the program's other windows closed"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended while its download ran"
xdotool windowactivate --sync "$DOWNLOAD" key alt+F4
expect_end "$program_pid" 0 "when the download's window closed"
program_pid=""
expect_empty "$downloads"
echo "PASS: the download kept the program running until its window closed"

# 3. File > Exit while the download runs.
start_program
press_update
save_and_wait_for_transfer
choose_file_menu_item "$WINDOW" 3
expect_end "$program_pid" 0 "on File > Exit"
program_pid=""
expect_empty "$downloads"
echo "PASS: File > Exit ended the download and left no partial file"

# 4. SIGTERM while the download runs; the engine's helpers go too.
start_program
press_update
save_and_wait_for_transfer
mapfile -t helpers < <(pgrep -P "$program_pid" || true)
[[ ${#helpers[@]} -gt 0 ]] || fail "no helper processes of the web engine"
kill -TERM "$program_pid"
expect_end "$program_pid" 0 "on SIGTERM"
program_pid=""
expect_empty "$downloads"
for pid in "${helpers[@]}"; do
    wait_for bash -c "! kill -0 $pid" || fail "helper process $pid outlived the program"
done
echo "PASS: SIGTERM ended the program with status 0 and left no partial file"

# 5. SIGKILL leaves the partial file; the next start removes it.
start_program
press_update
save_and_wait_for_transfer
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
[[ -n "$(find "$downloads" -name '.Peakboard.exe.*')" ]] || fail "SIGKILL left no partial file to find"
start_program
expect_empty "$downloads"
choose_file_menu_item "$WINDOW" 3
expect_end "$program_pid" 0 "on File > Exit"
program_pid=""
echo "PASS: the next start removed what a killed run left behind"
