#!/usr/bin/env bash
# Runs the real program with an empty home folder, looks up a player through
# the sample site, closes the window, and checks that nothing was written to
# the home folder or the runtime folder.
# Usage: nofilesleftbehind.sh PROGRAM SAMPLE_SITE
set -euo pipefail
program="$1"
sample_site="$2"

work="$(mktemp -d)"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
site_log="$work/site.log"

cleanup() {
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "${site_pid:-}" ]] && kill "$site_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 30 s for a command to succeed.
wait_for() {
    local tries=0
    until "$@" >/dev/null 2>&1; do
        (( ++tries > 300 )) && return 1
        sleep 0.1
    done
}

"$sample_site" --port 0 --log >"$site_log" &
site_pid=$!
wait_for grep -q '^listening on' "$site_log" || fail "sample site did not start"
port="$(sed -n 's/^listening on //p' "$site_log")"

http_proxy="http://127.0.0.1:$port" no_proxy="" "$program" &
program_pid=$!

# The credit message comes first; it has the focus, and Enter dismisses it.
wait_for xdotool search --onlyvisible --name '^Qel High Score Lookup$' || fail "no credit message"
message="$(xdotool search --onlyvisible --name '^Qel High Score Lookup$' | head -1)"
xdotool windowactivate --sync "$message" key Return

wait_for bash -c "xdotool search --onlyvisible --name '^Qel High Score Lookup$' | grep -qv '^$message\$'" \
    || fail "no lookup window"
window="$(xdotool search --onlyvisible --name '^Qel High Score Lookup$' | grep -v "^$message\$" | head -1)"
xdotool windowactivate --sync "$window"
wait_for bash -c "[[ \$(xdotool getwindowfocus) == $window ]]" || fail "the lookup window has no focus"
eval "$(xdotool getwindowgeometry --shell "$window")"

# Click into the name box below the menu bar, which clears the placeholder.
xdotool mousemove --sync $((X + 30)) $((Y + 15)) click 1
xdotool type --delay 10 "Ann Lee"
xdotool key Return
wait_for grep -qF 'peakboardpg.php?name=Ann%20Lee' "$site_log" || fail "the lookup did not reach the server"

xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 300); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end when its window closed"
wait "$program_pid" || fail "the program ended with status $?"
program_pid=""

left="$(find "$HOME" "$XDG_RUNTIME_DIR" -mindepth 1)"
[[ -z "$left" ]] || fail "files left behind:"$'\n'"$left"
echo "PASS: nothing was left behind"
