#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# Checks the program's icons for Windows and macOS, which are kept in the
# repository: each is a valid icon file with every size the platform asks
# for, and its largest picture is the SVG as it is now (so that a changed
# SVG without scripts/platform-icons run again fails here).
#
# Skipped (exit 77) without icoutils, icnsutils, librsvg2-bin or ImageMagick.
#
# Usage: platform_icons_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
svg="$source_dir/data/example.valtrio.QelHighScoreLookup.svg"
ico="$source_dir/data/windows/qel-hs.ico"
icns="$source_dir/data/macos/qel-hs.icns"

source "$source_dir/scripts/lib/program.sh"

for tool in icotool icns2png rsvg-convert compare file; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

file -b "$ico" | grep -q '^MS Windows icon resource' || fail "$ico is no Windows icon: $(file -b "$ico")"
file -b "$icns" | grep -q '^Mac OS X icon' || fail "$icns is no macOS icon: $(file -b "$icns")"

ico_sizes="$(icotool --list "$ico" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32 .*/\1/p' | sort -n | xargs)"
echo "Windows icon sizes: $ico_sizes"
[[ "$ico_sizes" == "16 24 32 48 64 256" ]] || fail "the Windows icon has sizes '$ico_sizes', not '16 24 32 48 64 256' (32-bit)"

icns_sizes="$(icns2png --list "$icns" | sed -n "s/.*'[a-z0-9]*' \([0-9]*\)x\1 32-bit icon.*/\1/p" | sort -n | xargs)"
echo "macOS icon sizes: $icns_sizes"
[[ "$icns_sizes" == "16 32 48 128 256 512 1024" ]] || fail "the macOS icon has sizes '$icns_sizes', not '16 32 48 128 256 512 1024' (32-bit)"

# The largest pictures against the SVG rendered now. Renderers of other
# versions may differ by a shade at the edges, hence the small tolerance.
same_as_svg() {
    local png="$1" size="$2"
    rsvg-convert --width="$size" --height="$size" --format=png --output="$work/svg-$size.png" "$svg"
    local error
    error="$(compare -metric RMSE "$png" "$work/svg-$size.png" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')"
    echo "$(basename "$png"): RMSE $error of full scale against the SVG"
    awk -v e="$error" 'BEGIN { exit !(e != "" && e < 0.02) }'
}
icotool --extract --width=256 --height=256 --output="$work/ico-256.png" "$ico"
same_as_svg "$work/ico-256.png" 256 || fail "the Windows icon is not the SVG; run scripts/platform-icons"
icns2png --extract --size=1024 --output="$work" "$icns" >/dev/null
shopt -s nullglob
icns_png=("$work"/*1024x1024*.png)
shopt -u nullglob
[[ ${#icns_png[@]} -eq 1 ]] || fail "could not extract the 1024x1024 picture of $icns"
same_as_svg "${icns_png[0]}" 1024 || fail "the macOS icon is not the SVG; run scripts/platform-icons"

echo "PASS: the Windows and macOS icons are valid and show the SVG"
