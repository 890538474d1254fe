#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads the real program's pages as a screen reader does, through a real
# AT-SPI registry on a session bus and a display of the test's own.
#  0. A screen reader that brings up the accessibility bus after the
#     program has started reads the page shown.
#  1. With the accessibility bus running but no screen reader (a desktop's
#     usual state), the web engine is not told to build the pages' trees:
#     the switches it reports starting with lack the one for that.
#  2. With a screen reader running, its status set as Orca sets it, the
#     pages reach the registry after lookups in both panels and in the
#     update window: their headings, the tables' headers and cells, the
#     notes' list.
#  3. On Qt 6.8 and later, a screen reader started while the program runs
#     reads the page already shown. (Qt 6.4 reads the status only as the
#     accessibility bus comes up, not as it changes: there, with the bus
#     already running, the program is read only if the screen reader runs
#     first.)
# Usage: screenreader.sh PROGRAM SAMPLE_SITE LAYOUT_ENV QT_VERSION
set -euo pipefail
program="$1"
sample_site="$2"
qt_version="$4"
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
    # The program's texts as written, whatever the user's language.
    export LC_ALL=C.UTF-8
    unset LANGUAGE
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
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "${SITE_PID:-}" ]] && kill "$SITE_PID" 2>/dev/null || true
    [[ -n "${launcher_pid:-}" ]] && kill "$launcher_pid" 2>/dev/null || true
}
trap cleanup EXIT

# Whether the bus NAME has an owner; asked without starting it.
has_owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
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

# Looks NAME up in the name box BOX of the lookup window WINDOW.
look_up() {
    look_up_player "$1" "$2" "$3" "$work/site.log"
}

# The switches that the web engine started with, one a line, as it reports
# them itself on the logging rule set below.
engine_switches() {
    sed -n '/Init Parameters:/,/^ *$/s/^ *\* *//p' "$PROGRAM_LOG"
}

start_sample_site "$sample_site" "$work/site.log"

# 0. The accessibility bus comes up with a screen reader after the program
#    has started, as on a desktop that starts it only for one.
has_owner org.a11y.Bus && fail "the accessibility bus was there before the program"
start_program
look_up "$WINDOW" txtUsername "Ann Lee"
has_owner org.a11y.Bus && fail "the program started the accessibility bus"
launcher="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/dbus-1/services/org.a11y.Bus.service)"
[[ -x "$launcher" ]] || fail "the accessibility bus's program was not found"
"$launcher" --a11y=1 --screen-reader=1 &
launcher_pid=$!
wait_for has_owner org.a11y.Bus || fail "the accessibility bus did not come up"
"$python" "$here/readpages.py" "$program_pid" "$LOOKUP_TITLE|High scores: Ann Lee|table cell|48210" ||
    fail "a screen reader that came with the accessibility bus did not read the page"
end_program
echo "PASS: a screen reader that brings up the accessibility bus later reads the page shown"
# The accessibility bus, which now stays, as in a desktop session; no
# screen reader has asked for anything yet.
set_status ScreenReaderEnabled false
set_status IsEnabled false

# 1. No screen reader.
start_program
look_up "$WINDOW" txtUsername "Ann Lee"
switches="$(engine_switches)"
[[ -n "$switches" ]] || fail "the web engine did not report its switches"
if grep -qF -- "$page_flag" <<<"$switches"; then
    fail "with no screen reader the engine was told to build the pages' trees: $switches"
fi
end_program
echo "PASS: with no screen reader the web engine is not asked for the pages' trees"

# 2. A screen reader, started before the program.
set_status IsEnabled true
set_status ScreenReaderEnabled true
start_program
look_up "$WINDOW" txtUsername "Ann Lee"
click_control "$WINDOW" cmdCompare
wait_for compare_panel_shown "$WINDOW" || fail "the compare panel did not open"
look_up "$WINDOW" txtUsername2 "Grimbold"
choose_file_menu_item "$WINDOW" 2
wait_for program_windows "$program_pid" "$UPDATE_TITLE" || fail "File > Update showed no window"
grep -qF -- "$page_flag" <<<"$(engine_switches)" ||
    fail "with a screen reader the engine was not told to build the pages' trees: $(engine_switches)"

"$python" "$here/readpages.py" "$program_pid" \
    "$LOOKUP_TITLE|High scores: Ann Lee|table column header|Score" \
    "$LOOKUP_TITLE|High scores: Ann Lee|table cell|48210" \
    "$LOOKUP_TITLE|High scores: Grimbold|table cell|Duel" \
    "$UPDATE_TITLE|Update notes|list item|Names with accented letters are found again." ||
    fail "the screen reader did not read the pages"
end_program
echo "PASS: a screen reader reads the pages of both panels and of the update notes"

# 3. A screen reader started while the program runs.
if [[ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -1)" != 6.8 ]]; then
    echo "note: Qt $qt_version does not follow a screen reader started later; not checked"
    exit 0
fi
set_status ScreenReaderEnabled false
set_status IsEnabled false
# The accessibility bus also announces itself on the display, and Qt then
# exposes the program from the start; here the program learns of the
# screen reader from the status alone, as on Wayland.
xprop -root -remove AT_SPI_BUS
start_program
look_up "$WINDOW" txtUsername "Ann Lee"
"$python" "$here/readpages.py" "$program_pid" --unread ||
    fail "the program was exposed before a screen reader started"
set_status IsEnabled true
set_status ScreenReaderEnabled true
"$python" "$here/readpages.py" "$program_pid" "$LOOKUP_TITLE|High scores: Ann Lee|table cell|48210" ||
    fail "a screen reader started later did not read the page"
end_program
echo "PASS: a screen reader started while the program runs reads the page shown"
