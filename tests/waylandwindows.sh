#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Runs the real program as a Wayland client of sway, headless, and drives it
# through the compositor as a user would: keys and clicks through a virtual
# keyboard and a virtual pointer (INPUT, a small client of the test's own);
# what is on screen comes from sway's tree and grim. Checks that
# the credit message comes first and alone, under the desktop file's name;
# that the lookup window floats at its fixed size; that Compare brings the
# compare panel wholly into view and Hide takes it wholly out; that a lookup
# in each panel reaches the sample site and shows its page in that panel,
# the other one staying as it was; that File > Update shows the update
# window at its size with its notes; that File > Exit ends the program; and
# that the program printed nothing and left nothing in its home folder.
#
# sway will not run as root: as root the test runs sway and the program as a
# user of its own, which it makes if needed, with the web engine's sandbox on
# as on a user's machine. That user runs a copy of the program's folder and
# of INPUT in the test's own folder, so the clone and the build may be in a
# folder that only their owner can read (as every home folder on Debian 12
# is). With QELHS_SCREENSHOT_DIR set, the screenshots are kept there.
# Usage: waylandwindows.sh PROGRAM SAMPLE_SITE LAYOUT_ENV INPUT
set -euo pipefail
program="$1"
sample_site="$2"
input_tool="$4"

lib="$(dirname "${BASH_SOURCE[0]}")/../scripts/lib"
source "$lib/basics.sh"
source "$lib/samplesite.sh"
source "$lib/processes.sh"
# The windows' titles, the application id, the addresses, the layout.
load_env "$3"

skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in sway swaymsg grim python3 setpriv unshare convert; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/setup test installs it)"
done
[[ -x "$input_tool" ]] || skip "the virtual keyboard and pointer were not built (libwayland-dev)"

user=qelhs-wayland
run_as=()
if [[ $(id -u) -eq 0 ]]; then
    # Made once and kept; useradd locks the user database, so a test run at
    # the same time elsewhere either makes the user or finds it made.
    tries=0
    until id -u "$user" >/dev/null 2>&1; do
        useradd --system --user-group --no-create-home --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$user" 2>/dev/null || true
        (( ++tries > 50 )) && fail "the test user $user could not be made"
        id -u "$user" >/dev/null 2>&1 || sleep 0.1
    done
    run_as=(setpriv "--reuid=$user" "--regid=$user" --clear-groups --)
fi

# For a normal user the web engine's sandbox lives in a user namespace. Where
# the system lets the user make none (in a chroot, or where user namespaces
# are turned off), the engine would not start; the test then says so and
# runs it without its sandbox.
engine_settings=()
if ! reason="$("${run_as[@]}" unshare --user true 2>&1)"; then
    echo "note: the test user can make no user namespace here (${reason:-no reason given}):" \
        "the web engine runs without its sandbox" >&2
    engine_settings=(QTWEBENGINE_DISABLE_SANDBOX=1)
fi

work="$(mktemp -d)"
# The test user goes through it to its own folders.
chmod 755 "$work"
PROGRAM_LOG="$work/program.log"
shots="$work/shots"
runtime="$work/runtime"
mkdir -p "$work/home" "$work/sway-home" "$runtime" "$shots"
chmod 700 "$work/home" "$work/sway-home" "$runtime"
[[ ${#run_as[@]} -eq 0 ]] || chown "$user:" "$work/home" "$work/sway-home" "$runtime" "$shots"

# What the test user runs: the program's folder as it is (the program, its
# web engine plugin beside it, whatever else the build put there) and the
# virtual keyboard and pointer, copied where that user can read them.
mkdir "$work/bin" "$work/input"
cp -R "$(dirname "$program")/." "$work/bin/"
cp "$input_tool" "$work/input/"
chmod -R a+rX "$work/bin" "$work/input"
program="$work/bin/$(basename "$program")"
input_tool="$work/input/$(basename "$input_tool")"
for file in "$program" "$input_tool"; do
    "${run_as[@]}" test -x "$file" ||
        fail "the test user cannot run $file: the test's folder ${work%/*} must be open to all"
done

cleanup() {
    local status=$?
    # What the screen showed when the test failed is kept with the
    # screenshots, or else in the folder the test runs in.
    if [[ $status -ne 0 && $status -ne 77 && -n "${WAYLAND_DISPLAY:-}" ]]; then
        mkdir -p "${QELHS_SCREENSHOT_DIR:-.}"
        in_session grim "$shots/failure.png" 2>/dev/null &&
            cp "$shots/failure.png" "${QELHS_SCREENSHOT_DIR:-.}/waylandwindows-failure.png" 2>/dev/null || true
    fi
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "${INPUT_PID:-}" ]] && kill "$INPUT_PID" 2>/dev/null || true
    [[ -n "${sway_pid:-}" ]] && kill "$sway_pid" 2>/dev/null || true
    [[ -n "${SITE_PID:-}" ]] && kill "$SITE_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The command line that runs a command as the test user in the session's
# environment only, as SESSION: the runtime folder, the compositor once it
# is up, a locale, the web traffic's proxy; more variables (HOME) go before
# the command as NAME=VALUE.
session() {
    SESSION=("${run_as[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8
        XDG_RUNTIME_DIR="$runtime" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway)
    [[ -z "${WAYLAND_DISPLAY:-}" ]] || SESSION+=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY" SWAYSOCK="$SWAYSOCK")
    [[ -z "${http_proxy:-}" ]] || SESSION+=(http_proxy="$http_proxy" no_proxy="")
}

in_session() {
    session
    "${SESSION[@]}" "$@"
}

# The compositor's own settings: one output of a known size, no bar, no X
# server (the program must come up as a Wayland client), and the focus
# moved by clicks only. Windows float by sway's own rules.
cat >"$work/sway.conf" <<'EOF'
xwayland disable
output HEADLESS-1 resolution 1280x1024 position 0 0
focus_follows_mouse no
default_border normal
default_floating_border normal
EOF

site_log="$work/site.log"
start_sample_site "$sample_site" "$site_log"

session
"${SESSION[@]}" HOME="$work/sway-home" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!

# The compositor's sockets in the runtime folder, once it has made them.
sockets_made() {
    WAYLAND_DISPLAY="$(cd "$runtime" && find . -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -1)"
    SWAYSOCK="$(find "$runtime" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -1)"
    [[ -n "$WAYLAND_DISPLAY" && -n "$SWAYSOCK" ]]
}
wait_for sockets_made || { cat "$work/sway.log" >&2; fail "sway did not start"; }
sockets_made
export WAYLAND_DISPLAY SWAYSOCK

# What sway shows, through its tree; see the Python below.
tree() {
    in_session swaymsg -r -t "$1" | python3 -c "$2" "${@:3}"
}

# The seat has the capabilities CAPABILITIES: 1 for a pointer, 2 for a
# keyboard, 3 for both.
has_capability() {
    tree get_seats 'import json, sys
want = int(sys.argv[1])
sys.exit(0 if any(s["capabilities"] & want == want for s in json.load(sys.stdin)) else 1)' "$1"
}

# The size of the layout, which the pointer's absolute motion spans.
read -r screen_width screen_height < <(tree get_outputs 'import json, sys
o = [o for o in json.load(sys.stdin) if o["active"]][0]
print(o["rect"]["width"], o["rect"]["height"])') || fail "sway has no output"
[[ "$screen_width $screen_height" == "1280 1024" ]] ||
    fail "the output is ${screen_width}x$screen_height, not as configured"

# One keyboard and one pointer for the whole run, from a client of the
# test's own: a seat that gains its keyboard only when the keys come loses
# them, and clients left without a keyboard between keys lose its keymap.
session
coproc INPUT { exec "${SESSION[@]}" "$input_tool" "$screen_width" "$screen_height" 2>&1; }
read -r -t 30 reply <&"${INPUT[0]}" && [[ "$reply" == ready ]] ||
    fail "the virtual keyboard and pointer did not start: ${reply:-no answer}"
wait_for has_capability 3 || fail "the seat got no keyboard or no pointer"

# Sends one command to the virtual keyboard and pointer (see
# tests/wayland/virtualinput.c) and waits for the compositor to have taken
# it: click X Y, type TEXT, key NAME.
input() {
    echo "$*" >&"${INPUT[1]}"
    local answer=""
    read -r -t 30 answer <&"${INPUT[0]}" && [[ "$answer" == ok ]] ||
        fail "the virtual keyboard and pointer did not take '$*': ${answer:-no answer}"
}

# The views of the process PID, one a line, tab-separated: app_id, title,
# floating or tiled, focused or not, the content's left, top, width and
# height on the screen (the frame and title bar left out).
views_of() {
    tree get_tree 'import json, sys
pid = int(sys.argv[1])
def walk(node, floating):
    if node.get("pid") == pid:
        rect, content = node["rect"], node["window_rect"]
        print("\t".join(str(v) for v in (
            node.get("app_id") or "", node.get("name") or "",
            "floating" if floating else "tiled",
            "focused" if node.get("focused") else "unfocused",
            rect["x"] + content["x"], rect["y"] + content["y"],
            content["width"], content["height"])))
    for child in node.get("nodes", []):
        walk(child, False)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin), False)' "$1"
}

# The program's view titled TITLE (a fixed string) as VIEW_APP_ID,
# VIEW_FLOATING, VIEW_FOCUSED, VIEW_X, VIEW_Y, VIEW_WIDTH, VIEW_HEIGHT;
# false while there is none.
find_view() {
    local line
    line="$(views_of "$program_pid" | awk -F'\t' -v title="$1" '$2 == title' | head -1)"
    [[ -n "$line" ]] || return 1
    IFS=$'\t' read -r VIEW_APP_ID _ VIEW_FLOATING VIEW_FOCUSED VIEW_X VIEW_Y VIEW_WIDTH \
        VIEW_HEIGHT <<<"$line"
}

view_count() {
    views_of "$program_pid" | wc -l
}

# Whether the program's view titled TITLE satisfies the shell test CONDITION
# (on the VIEW_ variables), which it leaves set.
view_is() {
    find_view "$1" && eval "$2"
}

# Waits until view_is TITLE CONDITION holds, and leaves the VIEW_ variables set.
wait_for_view() {
    wait_for view_is "$1" "$2"
}

# The program's view titled TITLE is where it was and as big as it was the
# last time this looked; false, and noted, otherwise.
view_unmoved() {
    find_view "$1" || return 1
    local now="$VIEW_X $VIEW_Y $VIEW_WIDTH $VIEW_HEIGHT"
    [[ "$now" == "$last_view" ]] || { last_view="$now"; return 1; }
}

# Waits until the program's view titled TITLE stays where it is and as big
# as it is from one look at sway's tree to the next, a tenth of a second
# later (sway places a new window once its size is known, and may move it
# again as it grows), and leaves the VIEW_ variables set.
settled_view() {
    last_view=""
    wait_for view_unmoved "$1"
}

screenshot() {
    in_session grim "$shots/$1.png" || fail "grim could not take a screenshot"
    if [[ -n "${QELHS_SCREENSHOT_DIR:-}" ]]; then
        mkdir -p "$QELHS_SCREENSHOT_DIR"
        cp "$shots/$1.png" "$QELHS_SCREENSHOT_DIR/"
    fi
}

# Clicks the place X, Y of the lookup window's client area, where the
# lookup window is now.
click_client() {
    settled_view "$title" || fail "the lookup window is gone"
    input click "$((VIEW_X + $1))" "$((VIEW_Y + menu_bar_height + $2))"
}

# Clicks the middle of the lookup window's control NAME (txtUsername,
# cmdCompare, ...), where its row in layout.env puts it.
click_control() {
    local key="LOOKUP_${1^^}"
    local left="${key}_LEFT" top="${key}_TOP" width="${key}_WIDTH" height="${key}_HEIGHT"
    click_client $((${!left} + ${!width} / 2)) $((${!top} + ${!height} / 2))
}

# Chooses the item at POSITION (1 for Compare) of the File menu: the menu is
# clicked open at the menu bar's left, the item reached with the arrow keys.
choose_file_item() {
    click_client 12 $((-menu_bar_height / 2))
    # The keys come after the click on the same connection, and Qt gives
    # them to the menu that the click opened.
    local i
    for ((i = 0; i < $1; ++i)); do input key Down; done
    input key Return
}

# A lookup of the player NAME reached the site.
site_looked_up() {
    site_asked_for "$site_log" "$(lookup_address "$1")"
}

# A screenshot (PNG, on standard output) of what the lookup window's panel
# NAME (wbHS, wbc1) shows on the screen, where its row in layout.env puts
# it, a few pixels in from its edges.
panel_picture() {
    local key="LOOKUP_${1^^}"
    local left="${key}_LEFT" top="${key}_TOP" width="${key}_WIDTH" height="${key}_HEIGHT"
    settled_view "$title" || return 1
    in_session grim -g "$((VIEW_X + ${!left} + 4)),$((VIEW_Y + menu_bar_height + ${!top} + 4)) $((${!width} - 8))x$((${!height} - 8))" -
}

# Moves the pointer to the screen's corner, away from the window. The
# headless compositor draws the pointer into the picture of the screen, and
# a cursor theme with a larger pointer (Adwaita's, which a screen reader's
# packages bring along) reaches into a panel from the button just clicked.
pointer_away() {
    input move 0 0
}

# The number of colours in the panel NAME: one while it is empty, many once
# a page with text shows.
panel_colours() {
    pointer_away
    panel_picture "$1" | convert png:- -format %k info: 2>/dev/null
}

panel_empty() {
    local colours
    colours="$(panel_colours "$1")" && ((colours <= 2))
}

panel_shows_page() {
    local colours
    colours="$(panel_colours "$1")" && ((colours > 2))
}

# The panel NAME shows what it showed the last time this looked, which it
# keeps as PANEL_SUM.
panel_unchanged() {
    local sum
    pointer_away
    sum="$(panel_picture "$1" | md5sum)" || return 1
    [[ "$sum" == "$PANEL_SUM" ]] || { PANEL_SUM="$sum"; return 1; }
}

# Waits until the panel NAME shows the same from one look to the next, half
# a second later, and leaves what it shows as PANEL_SUM.
settled_panel() {
    PANEL_SUM=""
    poll_every 0.5 panel_unchanged "$1"
}

title="$LOOKUP_TITLE"
update_title="$UPDATE_TITLE"

# The view that the VIEW_ variables describe, named WHAT in the messages,
# floats and carries the program's app_id, the desktop file's name.
expect_own_floating_view() {
    [[ "$VIEW_APP_ID" == "$APP_ID" ]] || fail "$1's app_id is '$VIEW_APP_ID'"
    [[ "$VIEW_FLOATING" == floating ]] || fail "$1 is tiled, not floating"
}

session
"${SESSION[@]}" HOME="$work/home" "${engine_settings[@]}" "$program" >"$PROGRAM_LOG" 2>&1 &
program_pid=$!

# The credit message, first and alone.
wait_for_view "$title" true || fail "no credit message within 30 s"
settled_view "$title" || fail "the credit message went away"
[[ "$(view_count)" -eq 1 ]] || fail "the credit message is not alone:"$'\n'"$(views_of "$program_pid")"
expect_own_floating_view "the credit message"
[[ "$VIEW_WIDTH" -ne "$LOOKUP_CLIENT_WIDTH" ]] || fail "the lookup window came up before the credit message"
message_width="$VIEW_WIDTH"
# The engine comes up while the message is shown; the message stays alone.
engine_helpers() {
    pgrep -P "$program_pid" -f QtWebEngineProcess
}
wait_for engine_helpers || fail "the web engine did not start while the credit message was up"
[[ "$(view_count)" -eq 1 ]] || fail "another window came up with the credit message"
# The sandbox is on, as on a user's machine: the pages' renderers run under
# a system-call filter.
sandboxed_renderer() {
    local line pid
    for line in $(descendants "$program_pid"); do
        pid="${line%%:*}"
        tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q -- '--type=renderer' &&
            grep -qx $'Seccomp:\t2' "/proc/$pid/status" 2>/dev/null && return 0
    done
    return 1
}
if [[ ${#engine_settings[@]} -eq 0 ]]; then
    wait_for sandboxed_renderer || fail "no page renderer runs in the web engine's sandbox"
fi
screenshot 1-credit-message
wait_for_view "$title" '[[ $VIEW_FOCUSED == focused ]]' || fail "the credit message has no focus"
input key Return

# The lookup window, floating at its fixed size. sway floats a window that
# has no parent only when its least and greatest sizes are the same.
wait_for_view "$title" '[[ $VIEW_WIDTH != "$message_width" ]]' ||
    fail "no lookup window within 30 s after the credit message"
settled_view "$title" || fail "the lookup window went away"
[[ "$(view_count)" -eq 1 ]] || fail "more than the lookup window:"$'\n'"$(views_of "$program_pid")"
expect_own_floating_view "the lookup window"
[[ "$VIEW_WIDTH" -eq "$LOOKUP_CLIENT_WIDTH" ]] ||
    fail "the lookup window is $VIEW_WIDTH px wide, not $LOOKUP_CLIENT_WIDTH"
menu_bar_height=$((VIEW_HEIGHT - LOOKUP_CLIENT_HEIGHT))
((menu_bar_height > 0 && menu_bar_height < 100)) ||
    fail "the lookup window is $VIEW_HEIGHT px high, for a client area of $LOOKUP_CLIENT_HEIGHT"
lookup_height="$VIEW_HEIGHT"

# A lookup in the left panel: a click clears the placeholder, Enter looks up;
# the page shows in that panel.
panel_empty wbHS || fail "the left panel shows something before any lookup"
click_control txtUsername
input type Ann Lee
input key Return
wait_for site_looked_up "Ann Lee" || fail "the lookup on the left did not reach the site"
wait_for panel_shows_page wbHS || fail "the lookup on the left showed no page in the left panel"
screenshot 2-lookup

# Compare brings the compare panel wholly into view.
click_control cmdCompare
wait_for_view "$title" '[[ $VIEW_WIDTH -ge $LOOKUP_EXPANDED_MIN_WIDTH ]]' ||
    fail "Compare left the client area $VIEW_WIDTH px wide, not at least $LOOKUP_EXPANDED_MIN_WIDTH"
[[ "$VIEW_HEIGHT" -eq "$lookup_height" ]] || fail "Compare changed the window's height to $VIEW_HEIGHT"
panel_empty wbc1 || fail "the compare panel shows something before its first lookup"
settled_panel wbHS || fail "the left panel's page did not settle"
left_panel="$PANEL_SUM"
click_control txtUsername2
input type Grimbold
input key Return
wait_for site_looked_up Grimbold || fail "the lookup on the right did not reach the site"
wait_for panel_shows_page wbc1 || fail "the lookup on the right showed no page in the compare panel"
settled_panel wbc1 || fail "the compare panel's page did not settle"
settled_panel wbHS && [[ "$PANEL_SUM" == "$left_panel" ]] ||
    fail "the lookup on the right changed the left panel"
screenshot 3-compare

# Hide (the same button) takes it wholly out of view again.
click_control cmdCompare
wait_for_view "$title" '[[ $VIEW_WIDTH -le $LOOKUP_WBC1_LEFT ]]' ||
    fail "Hide left the client area $VIEW_WIDTH px wide, over the compare panel at $LOOKUP_WBC1_LEFT"
((VIEW_WIDTH >= LOOKUP_WBHS_LEFT + LOOKUP_WBHS_WIDTH)) ||
    fail "Hide cut off the left panel: the client area is $VIEW_WIDTH px wide"

# File > Update: the update window at its size, with its notes.
choose_file_item 2
wait_for_view "$update_title" true && settled_view "$update_title" ||
    fail "File > Update showed no window"
expect_own_floating_view "the update window"
[[ "$VIEW_WIDTH" -eq "$UPDATE_WIDTH" && "$VIEW_HEIGHT" -eq "$UPDATE_HEIGHT" ]] ||
    fail "the update window is ${VIEW_WIDTH}x$VIEW_HEIGHT, not ${UPDATE_WIDTH}x$UPDATE_HEIGHT"
wait_for site_asked_for "$site_log" "$UPDATE_NOTES_ADDRESS" || fail "the update window did not ask for its notes"
wait_for_view "$update_title" '[[ $VIEW_FOCUSED == focused ]]' || fail "the update window has no focus"
screenshot 4-update-window

# File > Exit ends the program, with the update window open.
choose_file_item 3
expect_end "$program_pid" 0 "on File > Exit"
program_pid=""

[[ ! -s "$PROGRAM_LOG" ]] || fail "the program printed on the terminal"
left="$(find "$work/home" -mindepth 1)"
[[ -z "$left" ]] || fail "files left in the home folder:"$'\n'"$left"
# The runtime folder holds only the compositor's sockets and their locks.
left="$(find "$runtime" -mindepth 1 ! -name 'wayland-*' ! -name 'sway-ipc.*.sock')"
[[ -z "$left" ]] || fail "files left in the runtime folder:"$'\n'"$left"
echo "PASS: the program works as laid out on Wayland"
