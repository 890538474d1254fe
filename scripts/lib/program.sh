# SPDX-License-Identifier: MIT
# Helpers for the scripts that run the real program: scripts/run, and on a
# display of their own, driving it as a person would, the screenshots and the
# tests that start the program. Sourced, not run; they use xdotool and xwininfo.
# shellcheck disable=SC2034 # The variables set here are for the scripts.

# The windows' titles, as patterns for xdotool search.
LOOKUP_TITLE='^Qel High Score Lookup$'
UPDATE_TITLE='^\[ :: Update Valtrio Software :: \]$'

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
    local key value
    while IFS='=' read -r key value; do
        [[ -z "$key" || "$key" == \#* ]] && continue
        [[ "$key" =~ ^[A-Z_][A-Z0-9_]*$ ]] || fail "$1: not a KEY=VALUE line: $key"
        printf -v "$key" '%s' "$value"
    done <"$1"
}

# Polls a command ten times a second, for at most 30 s.
wait_for() {
    local tries=0
    until "$@" >/dev/null 2>&1; do
        (( ++tries > 300 )) && return 1
        sleep 0.1
    done
}

# Gives the program an empty home and runtime folder inside FOLDER, so that
# nothing of the user's is read and whatever it writes can be found.
use_empty_home() {
    export HOME="$1/home" XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
}

# Starts the sample site SAMPLE_SITE on a free port, writing each request it
# gets to LOG, and sends the web traffic of programs started from here on to
# it; the site's own options, such as --throttle BYTES:MS, may follow LOG.
# Sets SITE_PID and SITE_PORT.
start_sample_site() {
    local site="$1" log="$2"
    shift 2
    # Emptied here first: a site started again with the same LOG could
    # otherwise be read from the last one's line before it opens the file.
    : >"$log"
    "$site" --port 0 --log "$@" >"$log" &
    SITE_PID=$!
    wait_for grep -q '^listening on' "$log" || fail "the sample site did not start"
    SITE_PORT="$(sed -n 's/^listening on //p' "$log")"
    export http_proxy="http://127.0.0.1:$SITE_PORT" no_proxy=""
}

# Waits up to 30 s for the process PID to end; false if it is still running.
wait_for_end() {
    local tries=0
    while kill -0 "$1" 2>/dev/null; do
        (( ++tries > 300 )) && return 1
        sleep 0.1
    done
}

# The visible windows of the process PID whose title matches TITLE (by
# default the program's own title), one id a line.
program_windows() {
    xdotool search --all --onlyvisible --pid "$1" --name "${2:-$LOOKUP_TITLE}" 2>/dev/null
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

# Dismisses the credit message of the process PID with Enter, as it has the
# focus, and waits for the lookup window to come up and take the focus. Sets
# MESSAGE and WINDOW to the two windows' ids.
open_lookup_window() {
    wait_for program_windows "$1" || fail "no credit message within 30 s"
    MESSAGE="$(program_windows "$1" | head -1)"
    xdotool windowactivate --sync "$MESSAGE" key Return
    wait_for lookup_window "$1" "$MESSAGE" || fail "no lookup window within 30 s"
    WINDOW="$(lookup_window "$1" "$MESSAGE")"
    xdotool windowactivate --sync "$WINDOW"
    wait_for bash -c "[[ \$(xdotool getwindowfocus) == $WINDOW ]]" ||
        fail "the lookup window has no focus"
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
# as MENU_BAR_HEIGHT: what the window is higher than its client area. Needs
# layout.env loaded.
lookup_geometry() {
    window_geometry "$1"
    MENU_BAR_HEIGHT=$((WINDOW_HEIGHT - LOOKUP_CLIENT_HEIGHT))
}

# Clicks the middle of the control NAME (txtUsername, cmdCompare, ...) of the
# lookup window WINDOW, where its row in layout.env puts it. Needs layout.env
# loaded.
click_control() {
    local key="LOOKUP_${2^^}"
    local left="${key}_LEFT" top="${key}_TOP" width="${key}_WIDTH" height="${key}_HEIGHT"
    lookup_geometry "$1"
    xdotool mousemove --sync $((WINDOW_X + ${!left} + ${!width} / 2)) \
        $((WINDOW_Y + MENU_BAR_HEIGHT + ${!top} + ${!height} / 2)) click 1
}

# Looks the player NAME up in the name box BOX (txtUsername, txtUsername2) of
# the lookup window WINDOW, typed as a user types it, and waits for the
# lookup to reach the sample site that logs to LOG; WHEN, if given, ends the
# failure's message.
look_up_player() {
    local window="$1" box="$2" name="$3" log="$4"
    # A click into the name box clears the placeholder.
    click_control "$window" "$box"
    xdotool type --delay 10 "$name"
    xdotool key Return
    wait_for grep -qF "peakboardpg.php?name=${name// /%20}" "$log" ||
        fail "the lookup of $name did not reach the sample site${5:+ $5}"
}

# The visible dialog of the process PID with the program's title that is not
# the window EXCEPT: a message box of the program's.
program_dialog() {
    program_window_of_type "$1" DIALOG "${2:-}"
}

# Checks that the program PID, whose standard error goes to the file ERRORS,
# ends through its report of a failure that it cannot go on from: past the
# credit message, which is dismissed, a message box and no lookup window,
# with the reason REASON (a fixed string) also on standard error; once the
# box is dismissed the program ends with status 1.
expect_fatal_error() {
    local pid="$1" errors="$2" reason="$3" message box
    wait_for program_windows "$pid" || fail "no credit message within 30 s"
    message="$(program_windows "$pid" | head -1)"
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
# File menu of the lookup window WINDOW. No caption has an access key, so the
# menu is clicked open at the menu bar's left and, once it shows, the item is
# reached with the arrow keys. Needs layout.env loaded.
choose_file_menu_item() {
    local pid
    pid="$(xdotool getwindowpid "$1")" || fail "the window $1 names no process"
    xdotool windowactivate --sync "$1"
    lookup_geometry "$1"
    # Not --sync: the pointer may already be there, and no motion would come.
    xdotool mousemove $((WINDOW_X + 15)) $((WINDOW_Y + MENU_BAR_HEIGHT / 2)) click 1
    wait_for program_menu "$pid" || fail "the File menu did not open"
    local keys=() i
    for ((i = 1; i <= $2; ++i)); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
}
