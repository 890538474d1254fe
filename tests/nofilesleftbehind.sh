#!/usr/bin/env bash
# Runs the real program with an empty home folder, looks up a player through
# the sample site, closes the window, and checks that nothing was written to
# the home folder or the runtime folder.
# Usage: nofilesleftbehind.sh PROGRAM SAMPLE_SITE LAYOUT_ENV
set -euo pipefail
program="$1"
sample_site="$2"

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/program.sh"
load_env "$3"

work="$(mktemp -d)"
use_empty_home "$work"
site_log="$work/site.log"

cleanup() {
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "${SITE_PID:-}" ]] && kill "$SITE_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_sample_site "$sample_site" "$site_log"
"$program" &
program_pid=$!

open_lookup_window "$program_pid"

# A click into the name box clears the placeholder.
click_control "$WINDOW" txtUsername
xdotool type --delay 10 "Ann Lee"
xdotool key Return
wait_for grep -qF 'peakboardpg.php?name=Ann%20Lee' "$site_log" || fail "the lookup did not reach the server"

xdotool windowactivate --sync "$WINDOW" key alt+F4
wait_for_end "$program_pid" || fail "the program did not end when its window closed"
wait "$program_pid" || fail "the program ended with status $?"
program_pid=""

left="$(find "$HOME" "$XDG_RUNTIME_DIR" -mindepth 1)"
[[ -z "$left" ]] || fail "files left behind:"$'\n'"$left"
echo "PASS: nothing was left behind"
