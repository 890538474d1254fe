#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Runs the real program under the window manager and checks its windows as
# the window manager sees them: the lookup window carries the program's icon;
# the update window is a utility window with no taskbar button, no pager
# entry and no icon, and File > Update brings it back, mapped and active,
# after it has been minimised.
# Usage: realwindows.sh PROGRAM SAMPLE_SITE LAYOUT_ENV
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/programtest.sh"
begin_program_test "$@"

has_property() {
    xprop -id "$1" "$2" 2>/dev/null | grep -qv 'not found'
}

# The window's icons as one line of numbers; empty when it has none.
icons_of() {
    xprop -notype -id "$1" 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^_NET_WM_ICON = //p'
}

wm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^.*window state: *//p'
}

active_window() {
    xprop -root _NET_ACTIVE_WINDOW | sed -n 's/^.*# *//p'
}

is_active() {
    [[ $(( $(active_window) )) == $(( $1 )) ]]
}

# The window's property NAME, as xprop shows it, contains TEXT.
property_has() {
    [[ "$(xprop -id "$1" "$2" 2>/dev/null)" == *"$3"* ]]
}

start_sample_site "$SAMPLE_SITE" "$WORK/site.log"
"$PROGRAM" >"$PROGRAM_LOG" 2>&1 &
PROGRAM_PID=$!
open_lookup_window "$PROGRAM_PID"

# Qt may set a window's properties a moment after the window manager has
# mapped it: each is waited for.
wait_for has_property "$WINDOW" _NET_WM_ICON || fail "the lookup window has no icon"

choose_file_menu_item "$WINDOW" 2
wait_for_window "$PROGRAM_PID" "$UPDATE_TITLE" update "File > Update showed no window"

wait_for property_has "$update" _NET_WM_WINDOW_TYPE "= _NET_WM_WINDOW_TYPE_UTILITY" ||
    fail "the update window's type: $(xprop -id "$update" _NET_WM_WINDOW_TYPE)"
wait_for property_has "$update" _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the update window is on the taskbar: $(xprop -id "$update" _NET_WM_STATE)"
wait_for property_has "$update" _NET_WM_STATE _NET_WM_STATE_SKIP_PAGER ||
    fail "the update window is in the pager: $(xprop -id "$update" _NET_WM_STATE)"
# Openbox writes its own default icon onto a window that brings none, so
# the update window may carry that one, but none of the program's.
update_icons="$(icons_of "$update")"
lookup_icons="$(icons_of "$WINDOW")"
if [[ -n "$update_icons" ]]; then
    [[ "$lookup_icons" != *"$update_icons"* ]] || fail "the update window has the program's icon"
    [[ "${#update_icons}" -lt "${#lookup_icons}" ]] || fail "the update window has an icon"
fi

xdotool windowminimize --sync "$update"
wait_for property_has "$update" WM_STATE "window state: Iconic" ||
    fail "the update window did not minimise: $(wm_state "$update")"

choose_file_menu_item "$WINDOW" 2
wait_for property_has "$update" WM_STATE "window state: Normal" ||
    fail "File > Update left the update window $(wm_state "$update")"
wait_for bash -c "xwininfo -id $update | grep -q 'Map State: IsViewable'" ||
    fail "File > Update left the update window unmapped"
# Still the one window: nothing was built afresh.
[[ "$(program_windows "$PROGRAM_PID" "$UPDATE_TITLE")" == "$update" ]] ||
    fail "File > Update made another update window"
wait_for is_active "$update" || fail "File > Update left the update window inactive"

choose_file_menu_item "$WINDOW" 3
expect_end "$PROGRAM_PID" 0 "on File > Exit"
PROGRAM_PID=""
echo "PASS: the windows are framed as laid out"
