#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Reads the real program's windows and pages as a screen reader does,
# through a real AT-SPI registry on a session bus and a display of the
# test's own, and hears what the program tells it as pages come in.
#  0. The accessibility bus comes up after the program has started, as on a
#     desktop that starts it only with a screen reader, and no status says
#     yet that one runs (a screen reader sets it a moment later): the name
#     box, the button and the page shown are read. Until then the web engine
#     was not told to build the pages' trees, and the program started no
#     accessibility bus of its own.
#  1. With a screen reader running before the program, its status set as
#     Orca sets it, the pages are read after lookups in both panels and in
#     the update window: their headings, the tables' headers and cells, the
#     notes' list.
#  2. A screen reader started while the program runs, on a desktop whose
#     accessibility bus was already running: the controls and the page
#     shown are read, and the pages that come in later are told of by their
#     titles, as is one that could not be loaded.
#  3. A real screen reader, Orca, started after the program in each of the
#     ways a desktop brings one up: with the accessibility bus coming up with
#     it, with the bus already running, and with the desktop's screen-reader
#     switch turned on first. The page that comes in next is presented, as
#     Orca's own log shows (it speaks or flashes the title), with the focus
#     left in the name box.
# Usage: screenreader.sh PROGRAM SAMPLE_SITE LAYOUT_ENV
set -euo pipefail
program="$1"
sample_site="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

source "$here/../scripts/lib/program.sh"
load_env "$3"

if [[ "${QELHS_SCREENREADER_BUS:-}" != yes ]]; then
    # A display of its own: the accessibility bus announces itself on the
    # display's root window, where other programs would see it.
    source "$here/../scripts/display.sh"
    work="$(mktemp -d)"
    trap 'stop_display; rm -rf "$work"' EXIT
    start_display
    use_empty_home "$work"
    # It drives the program with xdotool, on that display.
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    export QELHS_SCREENREADER_BUS=yes QELHS_SCREENREADER_WORK="$work"
    status=0
    dbus-run-session -- "${BASH_SOURCE[0]}" "$@" || status=$?
    exit "$status"
fi

work="$QELHS_SCREENREADER_WORK"
PROGRAM_LOG="$work/program.log"
# Debian's interpreter, which has Debian's pyatspi.
python=/usr/bin/python3
[[ -x $python ]] || python=python3
page_flag=force-renderer-accessibility

cleanup() {
    [[ -n "${orca_pid:-}" ]] && kill "-$orca_stop" "$orca_pid" 2>/dev/null || true
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "${SITE_PID:-}" ]] && kill "$SITE_PID" 2>/dev/null || true
    [[ -n "${launcher_pid:-}" ]] && kill "$launcher_pid" 2>/dev/null || true
    [[ -n "${listener_pid:-}" ]] && kill "$listener_pid" 2>/dev/null || true
}
trap cleanup EXIT

# Whether the bus NAME has an owner; asked without starting it.
has_owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}

no_owner() {
    ! has_owner "$1"
}

status_call() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"
}

# Sets the AT-SPI status property NAME to VALUE (true or false), as a
# screen reader does as it starts and ends.
set_status() {
    status_call org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$1" \
        "variant:boolean:$2" >/dev/null || fail "could not set $1"
}

start_program() {
    QT_LOGGING_RULES=qt.webenginecontext.debug=true "$program" >"$PROGRAM_LOG" 2>&1 &
    program_pid=$!
    open_lookup_window "$program_pid"
}

end_program() {
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

# Types NAME into the name box BOX of the lookup window WINDOW, in place of
# what it held, and waits for the lookup to reach the sample site.
look_up() {
    look_up_player "$1" "$2" "$3" "$work/site.log"
}

# Types NAME into the name box that has the focus, in place of what it held,
# and presses Enter; no click, as xdotool waits long for a pointer that is
# already where it is sent.
retype() {
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
}

# The switches that the web engine started with, one a line, as it reports
# them itself on the logging rule set below.
engine_switches() {
    sed -n '/Init Parameters:/,/^ *$/s/^ *\* *//p' "$PROGRAM_LOG"
}

# Starts Orca with its debug log in orca.log. Orca writes that log as it goes
# only to a terminal, so it gets one of its own (script). It will not start
# beside another Orca of the same user, so where it can it runs in a process
# namespace of its own. Its speech is off: what it would say is in the log.
start_orca() {
    orca_stop=TERM
    local isolated=()
    if unshare --pid --fork --mount-proc true 2>/dev/null; then
        isolated=(unshare --pid --fork --mount-proc --kill-child)
        # unshare holds off TERM; as it ends, so does everything in there.
        orca_stop=KILL
    elif pgrep -u "$(id -u)" -x orca >/dev/null; then
        return 1
    fi
    : >"$work/orca.log"
    "${isolated[@]}" script -qfec "orca --disable speech --debug-file=/dev/tty" /dev/null \
        </dev/null >"$work/orca.log" 2>&1 &
    orca_pid=$!
    wait_for grep -qE "ORCA: Starting (registry|Atspi main event loop)" "$work/orca.log" ||
        fail "Orca did not start: $(tail -n 5 "$work/orca.log")"
}

no_orca() {
    ! pgrep -u "$(id -u)" -x orca >/dev/null
}

# Ends Orca; script, ended, ends the Orca inside it, which outside a
# namespace of its own was the user's only Orca and may take a moment.
stop_orca() {
    kill "-$orca_stop" "$orca_pid"
    wait "$orca_pid" 2>/dev/null || true
    orca_pid=""
    [[ "$orca_stop" == KILL ]] || wait_for no_orca || fail "Orca did not end"
}

# Orca presented TEXT: spoke it (Orca 43 speaks a notification as it shows)
# or, with its speech off, flashed it as a message (later Orca's
# announcements), as its log says.
orca_presented() {
    grep -E "SPEECH OUTPUT: |BRAILLE: Display message: " "$work/orca.log" | grep -qF -- "$1"
}

# The program starts, a player is looked up; then SETUP runs and Orca starts
# (STARTED says how, for the messages), and the next page that comes in,
# with the focus left in the name box, is presented.
arrival_presented_by_orca_started() {
    local setup="$1" started="$2" lines
    start_program
    look_up "$WINDOW" txtUsername "Ann Lee"
    "$setup"
    start_orca || fail "another Orca runs for this user"
    lines="$(wc -l <"$work/site.log")"
    retype "Grimbold"
    wait_for asked_since "$work/site.log" "$lines" "$(lookup_address Grimbold)" ||
        fail "the lookup of Grimbold did not reach the sample site"
    wait_for orca_presented "High scores: Grimbold" ||
        fail "Orca, started $started, did not present the page that came in; it said:" \
            "$(grep -E "SPEECH OUTPUT: |BRAILLE: Display message: " "$work/orca.log" | tail -n 8)"
    stop_orca
    end_program
    echo "PASS: Orca, started $started, presents the page that comes in"
}

no_setup() { :; }

switch_on() {
    set_status IsEnabled true
    set_status ScreenReaderEnabled true
}

# What a screen reader finds in the lookup window before any lookup.
controls=("$LOOKUP_TITLE||text|Player name" "$LOOKUP_TITLE||button|Get" "$LOOKUP_TITLE||button|Compare")
start_sample_site "$sample_site" "$work/site.log"

# 0. The accessibility bus comes up after the program has started.
has_owner org.a11y.Bus && fail "the accessibility bus was there before the program"
start_program
look_up "$WINDOW" txtUsername "Ann Lee"
has_owner org.a11y.Bus && fail "the program started the accessibility bus"
switches="$(engine_switches)"
[[ -n "$switches" ]] || fail "the web engine did not report its switches"
if grep -qF -- "$page_flag" <<<"$switches"; then
    fail "with no accessibility bus the engine was told to build the pages' trees: $switches"
fi
launcher="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/dbus-1/services/org.a11y.Bus.service)"
[[ -x "$launcher" ]] || fail "the accessibility bus's program was not found"
"$launcher" --a11y=0 --screen-reader=0 &
launcher_pid=$!
wait_for has_owner org.a11y.Bus || fail "the accessibility bus did not come up"
"$python" "$here/readpages.py" "$program_pid" "${controls[@]}" \
    "$LOOKUP_TITLE|High scores: Ann Lee|table column header|Score" \
    "$LOOKUP_TITLE|High scores: Ann Lee|table cell|48210" ||
    fail "an accessibility bus that came up later did not reach the program"
end_program
echo "PASS: an accessibility bus that comes up later, before any screen reader status, reaches the controls and the page shown"

# 1. A screen reader, started before the program.
set_status IsEnabled true
set_status ScreenReaderEnabled true
start_program
look_up "$WINDOW" txtUsername "Ann Lee"
click_control "$WINDOW" cmdCompare
wait_for compare_panel_shown "$WINDOW" || fail "the compare panel did not open"
look_up "$WINDOW" txtUsername2 "Grimbold"
choose_file_menu_item "$WINDOW" 2
wait_for program_windows "$program_pid" "$UPDATE_TITLE" || fail "File > Update showed no window"
"$python" "$here/readpages.py" "$program_pid" \
    "$LOOKUP_TITLE|High scores: Ann Lee|table column header|Score" \
    "$LOOKUP_TITLE|High scores: Ann Lee|table cell|48210" \
    "$LOOKUP_TITLE|High scores: Grimbold|table cell|Duel" \
    "$UPDATE_TITLE|Update notes|list item|Names with accented letters are found again." ||
    fail "the screen reader did not read the pages"
end_program
echo "PASS: a screen reader reads the pages of both panels and of the update notes"

# 2. A screen reader started while the program runs, on a desktop whose
#    accessibility bus already runs.
set_status ScreenReaderEnabled false
set_status IsEnabled false
# The accessibility bus also announces itself on the display, where Qt 6.8
# reads it; here the program learns of the bus from the session bus alone,
# as on Wayland.
xprop -root -remove AT_SPI_BUS
start_program
look_up "$WINDOW" txtUsername "Ann Lee"
set_status IsEnabled true
set_status ScreenReaderEnabled true
"$python" "$here/readpages.py" "$program_pid" "${controls[@]}" \
    "$LOOKUP_TITLE|High scores: Ann Lee|table cell|48210" ||
    fail "a screen reader started later did not read the program"
echo "PASS: a screen reader started while the program runs reads the controls and the page shown"

"$python" "$here/announcements.py" "$program_pid" "High scores: Grimbold" \
    "High scores: the page could not be loaded" >"$work/told.log" 2>&1 &
listener_pid=$!
wait_for grep -qx listening "$work/told.log" || fail "the announcements were not listened to"
# The name box keeps the focus after a lookup.
lines="$(wc -l <"$work/site.log")"
retype "Grimbold"
wait_for asked_since "$work/site.log" "$lines" "$(lookup_address Grimbold)" ||
    fail "the lookup of Grimbold did not reach the sample site"
# With the sample site gone, the next page cannot be loaded.
stop_sample_site
retype "Ann Lee"
wait "$listener_pid" || fail "the screen reader was not told of the pages: $(cat "$work/told.log")"
listener_pid=""
end_program
echo "PASS: the screen reader is told of a page that came in, by its title, and of one that could not be loaded"

# 3. Orca, started after the program.
if ! command -v orca >/dev/null; then
    fail "orca is missing (scripts/setup test installs it)"
fi
if ! unshare --pid --fork --mount-proc true 2>/dev/null && pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: Orca's own part: another Orca runs for this user, and this one would not start beside it"
    exit 0
fi
start_sample_site "$sample_site" "$work/site.log"
# The accessibility bus goes, and comes up again with the screen reader.
kill "$launcher_pid"
wait "$launcher_pid" 2>/dev/null || true
launcher_pid=""
wait_for no_owner org.a11y.Bus || fail "the accessibility bus did not end"
arrival_presented_by_orca_started no_setup "with the accessibility bus"
has_owner org.a11y.Bus || fail "Orca did not bring up the accessibility bus"
# The bus stays: a desktop whose accessibility bus runs all the time.
set_status ScreenReaderEnabled false
set_status IsEnabled false
arrival_presented_by_orca_started no_setup "on a desktop whose accessibility bus runs"
set_status ScreenReaderEnabled false
set_status IsEnabled false
arrival_presented_by_orca_started switch_on "after the desktop's screen-reader switch was turned on"
