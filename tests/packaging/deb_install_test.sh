#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build folder, checks it with lintian
# (pedantic; any error or warning fails) and checks its dependencies,
# installs it, checks the installed files (the desktop file and the metainfo
# with their validators, pedantic, and the manual page as man shows it),
# starts the installed program on the current display and closes it again,
# and removes and purges the package, also when a check fails.
#
# Installing needs root: as any other user the test is skipped (exit 77). It
# is skipped too without an X display, without xdotool, or when a qel-hs that
# this test did not install is already on the system, so as not to replace or
# remove it.
#
# Usage: deb_install_test.sh BUILD_DIR
set -euo pipefail
build_dir="$(cd "$1" && pwd)"

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/program.sh"
# The application id and the windows' titles.
load_env "$build_dir/layout.env"
app_id="$APP_ID"

skip() {
    echo "SKIP: $*"
    exit 77
}

[[ $(id -u) -eq 0 ]] || skip "installing a package needs root"
[[ -n "${DISPLAY:-}" ]] || skip "no X display (DISPLAY is not set)"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v cpack >/dev/null || fail "cpack is not installed"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup test installs it)"
command -v man >/dev/null || fail "man is not installed (scripts/setup test installs it)"
# Two runs at once, from different build folders, would install and remove
# the same package under each other: the second waits for the first.
exec 9>/run/lock/qelhs-deb-install-test.lock
flock -w 600 9 || fail "another run of this test holds the lock"
state="$(dpkg-query -W -f='${db:Status-Status}' qel-hs 2>/dev/null || true)"
if [[ -n "$state" && "$state" != not-installed && "$state" != config-files ]]; then
    skip "the qel-hs package is already installed; remove it first (dpkg -r qel-hs)"
fi
if [[ -e /usr/bin/qel-hs ]]; then
    skip "/usr/bin/qel-hs exists outside any package; it would be overwritten"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/qelhs-deb.XXXXXX")"
installed=""
program_pid=""
cleanup() {
    if [[ -n "$program_pid" ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    if [[ -n "$installed" ]]; then
        dpkg --purge qel-hs >"$work/remove.log" 2>&1 || cat "$work/remove.log" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# --- Build the package -------------------------------------------------------
# The staging folder and the package go to a folder of this run's own, not to
# the build folder.
echo "Building the package"
(cd "$build_dir" && cpack -G DEB --config CPackConfig.cmake -B "$work/package") \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
shopt -s nullglob
debs=("$work"/package/qel-hs_*.deb)
shopt -u nullglob
[[ ${#debs[@]} -eq 1 ]] || fail "expected one qel-hs package, found ${#debs[@]}"
deb="${debs[0]}"
echo "Built $(basename "$deb")"

# --- Check it with lintian ------------------------------------------------------
# Every tag, the pedantic ones and the informational ones included, goes to
# the log; an error or a warning fails the test. (lintian itself fails only
# when it cannot check the package.) It keeps its own state out of the
# caller's home.
echo "lintian -EvIL +pedantic $(basename "$deb")"
HOME="$work" lintian -EvIL +pedantic --fail-on none "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian could not check the package"; }
grep -v '^N:' "$work/lintian.log" | grep -v 'running with root privileges' || true
if grep -q '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings on the package"
fi
echo "lintian: no error and no warning"

info="$(dpkg-deb -I "$deb")"
[[ "$(dpkg-deb -f "$deb" Package)" == qel-hs ]] || fail "the package is not named qel-hs"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for dependency in libqt6webenginewidgets6 libqt6webenginecore6-bin qt6-qpa-plugins libqt6widgets6; do
    count="$(tr ',' '\n' <<<"$depends" | grep -Ec "^ *$dependency( |$)" || true)"
    [[ $count -eq 1 ]] || fail "Depends names $dependency $count times, not once"$'\n'"$info"
done
recommends="$(dpkg-deb -f "$deb" Recommends)"
grep -Eq "(^|, )xdg-utils( |,|$)" <<<"$recommends" || fail "Recommends lacks xdg-utils"$'\n'"$info"

# --- Install it ---------------------------------------------------------------
installed=yes
dpkg -i "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "dpkg -i failed"; }
dpkg-query -W -f='${Status}' qel-hs | grep -q "install ok installed" || fail "qel-hs is not installed"

[[ -x /usr/bin/qel-hs ]] || fail "/usr/bin/qel-hs is missing"
plugin="$(dpkg -L qel-hs | grep '/qel-hs/libqelhs_webengine\.so$' || true)"
[[ -n "$plugin" && -f "$plugin" ]] || fail "the web engine plugin is not installed"
[[ "$plugin" == /usr/lib/* ]] || fail "the plugin is outside /usr/lib: $plugin"

desktop_file="/usr/share/applications/$app_id.desktop"
[[ -f "$desktop_file" ]] || fail "$desktop_file is missing"
if command -v desktop-file-validate >/dev/null; then
    # Hints too: desktop-file-validate prints them but passes.
    validation="$(desktop-file-validate "$desktop_file" 2>&1)" ||
        fail "desktop-file-validate rejects $desktop_file: $validation"
    [[ -z "$validation" ]] || fail "desktop-file-validate has remarks on $desktop_file: $validation"
else
    echo "note: desktop-file-validate is not installed; the desktop file is not validated"
fi
grep -qx 'Exec=qel-hs' "$desktop_file" || fail "the desktop file does not start qel-hs"

for size in 16 32 48 64 128 256; do
    icon="/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [[ -f "$icon" ]] || fail "$icon is missing"
    file -b "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not a ${size}x${size} PNG"
done
[[ -f "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ]] || fail "the scalable icon is missing"

metainfo="/usr/share/metainfo/$app_id.metainfo.xml"
[[ -f "$metainfo" ]] || fail "$metainfo is missing"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $metainfo"
else
    echo "note: appstreamcli is not installed; the metainfo file is not validated"
fi

manual=/usr/share/man/man1/qel-hs.1.gz
[[ -f "$manual" ]] || fail "$manual is missing"
# As man shows it, with groff's warnings on: the page must render without
# any, and begin as a manual page of qel-hs does.
page="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>"$work/man.log")" ||
    { cat "$work/man.log" >&2; fail "man cannot show $manual"; }
[[ ! -s "$work/man.log" ]] || { cat "$work/man.log" >&2; fail "man warns about $manual"; }
grep -q 'look up a Qel player' <<<"$page" || fail "$manual does not show the NAME section"
echo "$manual renders ($(wc -l <<<"$page") lines)"

# --- Run the installed program -------------------------------------------------
# An empty home, and a proxy that refuses every connection, so that nothing
# of the user's is read and nothing leaves the machine.
use_empty_home "$work"
# The program's texts as written, whatever the user's language.
export LC_ALL=C.UTF-8
unset LANGUAGE
export http_proxy="http://127.0.0.1:9" https_proxy="http://127.0.0.1:9" no_proxy=""
export QT_QPA_PLATFORM=xcb
engine_sandbox_off_as_root

cd "$work"
PROGRAM_LOG="$work/program.log"
/usr/bin/qel-hs >"$PROGRAM_LOG" 2>&1 &
program_pid=$!

# Only this process's windows count, should other programs with the same
# title be on the display.
open_lookup_window "$program_pid"
echo "Credit message: window $MESSAGE; lookup window: window $WINDOW"

# The web engine plugin is loaded while the credit message is on screen; it
# must be the installed one.
grep -qF "$plugin" "/proc/$program_pid/maps" || fail "the program has not loaded $plugin"

xdotool windowactivate --sync "$WINDOW" key alt+F4
expect_end "$program_pid" 0 "after its window was closed"
program_pid=""
echo "The installed program started and ended with status 0"
PROGRAM_LOG=""

# --- Remove it ----------------------------------------------------------------
dpkg -r qel-hs >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "dpkg -r failed"; }
[[ ! -e /usr/bin/qel-hs && ! -e "$plugin" && ! -e "$desktop_file" && ! -e "$metainfo" ]] \
    || fail "files are left after dpkg -r"
# Nor is the package left in dpkg's records.
dpkg --purge qel-hs >>"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "dpkg --purge failed"; }
installed=""
echo "PASS: the package builds, installs, runs and uninstalls"
