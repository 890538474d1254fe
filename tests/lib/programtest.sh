# Helpers for the test scripts that run the real program on a display.
# Sourced, not run.

fail() {
    echo "FAIL: $*" >&2
    exit 1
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

# Waits up to 30 s for the process PID to end; false if it is still running.
wait_for_end() {
    local tries=0
    while kill -0 "$1" 2>/dev/null; do
        (( ++tries > 300 )) && return 1
        sleep 0.1
    done
}

# The visible windows of the process PID that carry the program's title, one
# id a line.
program_windows() {
    xdotool search --all --onlyvisible --pid "$1" --name '^Qel High Score Lookup$' 2>/dev/null
}

# The lookup window of the process PID: its normal window that is not the
# credit message MESSAGE (a report of a failure has the same title, but is a
# dialog).
lookup_window() {
    local id
    for id in $(program_windows "$1"); do
        [[ "$id" == "$2" ]] && continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_NORMAL &&
            { echo "$id"; return 0; }
    done
    return 1
}
