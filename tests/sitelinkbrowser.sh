#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# A site link of the real program, with a stand-in for the desktop's opener
# that stays running as a browser does: the opener is handed standard input,
# output and error only, all three the null device, none of the program's
# files; what it prints does not reach the program's terminal; and after
# File > Exit no helper of the web engine outlives the program while the
# "browser" still runs.
# Usage: sitelinkbrowser.sh PROGRAM SAMPLE_SITE LAYOUT_ENV
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/programtest.sh"
begin_program_test "$@"

# The stand-in notes its process id and the address, prints as a browser
# started without a session bus does, and becomes a long sleep, which keeps
# every file it was handed (the shell's own file of the script is
# close-on-exec).
mkdir "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<EOF
#!/bin/sh
echo "\$1" >"$WORK/opened"
echo 'Failed to connect to the bus'
echo 'Failed to connect to the bus' >&2
echo \$\$ >"$WORK/browser.pid"
exec sleep 300
EOF
chmod +x "$WORK/bin/xdg-open"
BROWSER_PID=""
stop_browser() {
    [[ -z "$BROWSER_PID" ]] || kill "$BROWSER_PID" 2>/dev/null || true
}
at_exit stop_browser

# The files the process PID has open, as "FD TARGET" lines.
files_of() {
    local fd
    for fd in "/proc/$1/fd/"*; do
        echo "${fd##*/} $(readlink "$fd")"
    done
}

start_sample_site "$SAMPLE_SITE" "$WORK/site.log"
PATH="$WORK/bin:$PATH" "$PROGRAM" >"$PROGRAM_LOG" 2>&1 &
PROGRAM_PID=$!
open_lookup_window "$PROGRAM_PID"

# The second item, the author's site, is the server's own: its address is
# the lookup address's scheme and host.
[[ "$LOOKUP_ADDRESS" =~ ^[a-z]+://[^/]+ ]] || fail "no server in $LOOKUP_ADDRESS"
site="${BASH_REMATCH[0]}"
choose_menu_item "$WINDOW" 2 2
wait_for test -s "$WORK/browser.pid" || fail "Websites > the second item started no opener"
BROWSER_PID="$(cat "$WORK/browser.pid")"
wait_for bash -c "[[ \"\$(readlink /proc/$BROWSER_PID/exe)\" == */sleep ]]" ||
    fail "the stand-in opener did not stay running"
[[ "$(cat "$WORK/opened")" == "$site" ]] ||
    fail "the opener was given $(cat "$WORK/opened"), not $site"
given="$(files_of "$BROWSER_PID")"
[[ "$given" == $'0 /dev/null\n1 /dev/null\n2 /dev/null' ]] ||
    fail "the opener was handed files of the program's:"$'\n'"$given"

helpers="$(descendants "$PROGRAM_PID" | grep -v "^$BROWSER_PID:" || true)"
[[ -n "$helpers" ]] || fail "the program runs no helper process"
choose_file_menu_item "$WINDOW" 3
expect_end "$PROGRAM_PID" 0 "after File > Exit"
PROGRAM_PID=""
for pid in $(still_running "$helpers"); do
    wait_for_end "$pid" ||
        fail "helper process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" | cut -c1-80)) outlived the program"
done
kill -0 "$BROWSER_PID" 2>/dev/null || fail "the browser did not outlive the program"
[[ ! -s "$PROGRAM_LOG" ]] || fail "the program printed:"$'\n'"$(head -c 2000 "$PROGRAM_LOG")"
echo "PASS: the opener got only the null device, and the engine's helpers ended with the program"
