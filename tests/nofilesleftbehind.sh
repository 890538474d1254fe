#!/usr/bin/env bash
# Runs the real program with an empty home folder, looks up a player through
# the sample site, closes the window, and checks that nothing was written to
# the home folder or the runtime folder.
# Usage: nofilesleftbehind.sh PROGRAM SAMPLE_SITE
set -euo pipefail
program="$1"
sample_site="$2"

source "$(dirname "${BASH_SOURCE[0]}")/lib/programtest.sh"

work="$(mktemp -d)"
use_empty_home "$work"
site_log="$work/site.log"

cleanup() {
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "${site_pid:-}" ]] && kill "$site_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$sample_site" --port 0 --log >"$site_log" &
site_pid=$!
wait_for grep -q '^listening on' "$site_log" || fail "sample site did not start"
port="$(sed -n 's/^listening on //p' "$site_log")"

http_proxy="http://127.0.0.1:$port" no_proxy="" "$program" &
program_pid=$!

# The credit message comes first; it has the focus, and Enter dismisses it.
wait_for program_windows "$program_pid" || fail "no credit message"
message="$(program_windows "$program_pid" | head -1)"
xdotool windowactivate --sync "$message" key Return

wait_for lookup_window "$program_pid" "$message" || fail "no lookup window"
window="$(lookup_window "$program_pid" "$message")"
xdotool windowactivate --sync "$window"
wait_for bash -c "[[ \$(xdotool getwindowfocus) == $window ]]" || fail "the lookup window has no focus"
eval "$(xdotool getwindowgeometry --shell "$window")"

# Click into the name box below the menu bar, which clears the placeholder.
xdotool mousemove --sync $((X + 30)) $((Y + 15)) click 1
xdotool type --delay 10 "Ann Lee"
xdotool key Return
wait_for grep -qF 'peakboardpg.php?name=Ann%20Lee' "$site_log" || fail "the lookup did not reach the server"

xdotool windowactivate --sync "$window" key alt+F4
wait_for_end "$program_pid" || fail "the program did not end when its window closed"
wait "$program_pid" || fail "the program ended with status $?"
program_pid=""

left="$(find "$HOME" "$XDG_RUNTIME_DIR" -mindepth 1)"
[[ -z "$left" ]] || fail "files left behind:"$'\n'"$left"
echo "PASS: nothing was left behind"
