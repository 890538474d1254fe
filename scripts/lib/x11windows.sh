# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Finding and driving the program's windows on an X11 display, as a person
# would, with xdotool, xprop and xwininfo. Sourced, not run; needs basics.sh
# and processes.sh, and the build's layout.env loaded (the windows' titles,
# the lookup window's controls).

# TEXT as an extended regular expression that matches it alone, as xdotool
# search takes a title.
exact_pattern() {
    printf '^%s$' "$(sed 's/[][\.*^$(){}?+|/]/\\&/g' <<<"$1")"
}

# The visible windows of the process PID titled TITLE (by default the
# lookup window's title), one id a line.
program_windows() {
    xdotool search --all --onlyvisible --pid "$1" --name "$(exact_pattern "${2:-$LOOKUP_TITLE}")" \
        2>/dev/null
}

# The first visible window of the process PID with the program's title whose
# window type is TYPE (NORMAL, DIALOG, ...), other than the window EXCEPT.
program_window_of_type() {
    local id
    for id in $(program_windows "$1"); do
        [[ "$id" == "${3:-}" ]] && continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$2" &&
            { echo "$id"; return 0; }
    done
    return 1
}

# The lookup window of the process PID: its normal window that is not the
# credit message MESSAGE (a report of a failure has the same title, but is a
# dialog).
lookup_window() {
    program_window_of_type "$1" NORMAL "$2"
}

# The visible dialog of the process PID with the program's title that is not
# the window EXCEPT: a message box of the program's.
program_dialog() {
    program_window_of_type "$1" DIALOG "${2:-}"
}

# Waits for a visible window of the process PID titled TITLE and sets the
# variable VARIABLE to the first one's id; fails with MESSAGE when none
# comes. (No locals: VARIABLE may be one of the caller's.)
wait_for_window() {
    wait_for program_windows "$1" "$2" || fail "$4"
    printf -v "$3" '%s' "$(program_windows "$1" "$2" | head -1)"
}

# The window WINDOW has the keyboard focus.
has_focus() {
    [[ "$(xdotool getwindowfocus)" == "$1" ]]
}

# Dismisses the credit message of the process PID with Enter, as it has the
# focus, and waits for the lookup window to come up and take the focus. Sets
# MESSAGE and WINDOW to the two windows' ids.
open_lookup_window() {
    wait_for_window "$1" "$LOOKUP_TITLE" MESSAGE "no credit message within 30 s"
    xdotool windowactivate --sync "$MESSAGE" key Return
    wait_for lookup_window "$1" "$MESSAGE" || fail "no lookup window within 30 s"
    WINDOW="$(lookup_window "$1" "$MESSAGE")"
    xdotool windowactivate --sync "$WINDOW"
    wait_for has_focus "$WINDOW" || fail "the lookup window has no focus"
}

# The window's top left corner on the screen as WINDOW_X and WINDOW_Y, and its
# size as WINDOW_WIDTH and WINDOW_HEIGHT, without the frame; xdotool's own
# geometry is off by the frame under openbox.
window_geometry() {
    local info
    info="$(xwininfo -id "$1")"
    WINDOW_X="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")"
    WINDOW_Y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
    WINDOW_WIDTH="$(sed -n 's/^ *Width: *//p' <<<"$info")"
    WINDOW_HEIGHT="$(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# window_geometry for the lookup window WINDOW, and the height of its menu bar
# as MENU_BAR_HEIGHT: what the window is higher than its client area.
lookup_geometry() {
    window_geometry "$1"
    MENU_BAR_HEIGHT=$((WINDOW_HEIGHT - LOOKUP_CLIENT_HEIGHT))
}

# The compare panel of the lookup window WINDOW is in view.
compare_panel_shown() {
    window_geometry "$1"
    ((WINDOW_WIDTH >= LOOKUP_EXPANDED_MIN_WIDTH))
}

# Clicks the middle of the control NAME (txtUsername, cmdCompare, ...) of the
# lookup window WINDOW, where its row in layout.env puts it.
click_control() {
    local key="LOOKUP_${2^^}"
    local left="${key}_LEFT" top="${key}_TOP" width="${key}_WIDTH" height="${key}_HEIGHT"
    lookup_geometry "$1"
    xdotool mousemove --sync $((WINDOW_X + ${!left} + ${!width} / 2)) \
        $((WINDOW_Y + MENU_BAR_HEIGHT + ${!top} + ${!height} / 2)) click 1
}

# Looks the player NAME up in the name box BOX (txtUsername, txtUsername2) of
# the lookup window WINDOW, typed as a user types it, and waits for the
# lookup to reach the sample site that logs to LOG (a request after the
# ones it had logged already); WHEN, if given, ends the failure's message.
look_up_player() {
    local window="$1" box="$2" name="$3" log="$4" lines
    lines="$(wc -l <"$log")"
    # A click into the name box clears the placeholder; what a user typed
    # there before is replaced.
    click_control "$window" "$box"
    xdotool key ctrl+a
    xdotool type --delay 10 "$name"
    xdotool key Return
    wait_for asked_since "$log" "$lines" "$(lookup_address "$name")" ||
        fail "the lookup of $name did not reach the sample site${5:+ $5}"
}

# The site's log LOG holds, past its first LINES lines, a request for
# ADDRESS.
asked_since() {
    tail -n "+$(($2 + 1))" "$1" | grep -F -- "$3" >/dev/null
}

# Checks that the program PID, whose standard error goes to the file ERRORS,
# ends through its report of a failure that it cannot go on from: past the
# credit message, which is dismissed, a message box and no lookup window,
# with the reason REASON (a fixed string) also on standard error; once the
# box is dismissed the program ends with status 1.
expect_fatal_error() {
    local pid="$1" errors="$2" reason="$3" message box
    wait_for_window "$pid" "$LOOKUP_TITLE" message "no credit message within 30 s"
    [[ -n "$message" ]] && xdotool windowactivate --sync "$message" key Return 2>/dev/null ||
        fail "the program ended while its credit message was up"
    wait_for grep -qF -- "qel-hs: $reason" "$errors" ||
        fail "the program did not report: $reason"
    wait_for program_dialog "$pid" "$message" || fail "no message box with the report"
    box="$(program_dialog "$pid" "$message")"
    if lookup_window "$pid" "$box" >/dev/null; then
        fail "the lookup window came up"
    fi
    xdotool windowactivate --sync "$box" key Return
    expect_end "$pid" 1 "after its report"
}

# The open pop-up menu of the process PID, if there is one: its visible
# window that the window manager does not manage. Qt marks a menu's window as
# a drop-down menu only the first time it shows.
program_menu() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$1" --class '' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
            { echo "$id"; return 0; }
    done
    return 1
}

# Chooses the item at POSITION (1 for the first: Compare, Update, Exit) of the
# File menu of the lookup window WINDOW.
choose_file_menu_item() {
    choose_menu_item "$1" 1 "$2"
}

# Chooses the item at POSITION (1 for the first) of the menu at MENU (1 for
# File, 2 for Websites) of the lookup window WINDOW. No caption has an access
# key, so the File menu is clicked open at the menu bar's left and, once it
# shows, the menu and the item are reached with the arrow keys. A menu
# reached with Right opens with its first item chosen, the clicked one with
# none.
choose_menu_item() {
    local pid
    pid="$(xdotool getwindowpid "$1")" || fail "the window $1 names no process"
    xdotool windowactivate --sync "$1"
    lookup_geometry "$1"
    # Not --sync: the pointer may already be there, and no motion would come.
    xdotool mousemove $((WINDOW_X + 15)) $((WINDOW_Y + MENU_BAR_HEIGHT / 2)) click 1
    wait_for program_menu "$pid" || fail "the File menu did not open"
    local keys=() i
    for ((i = 1; i < $2; ++i)); do keys+=(Right); done
    for ((i = $2 > 1 ? 2 : 1; i <= $3; ++i)); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
}
