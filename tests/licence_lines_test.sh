#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# Checks that the licence file is there and that every source file, script
# and build file names its copyright holder and its licence in SPDX lines
# near its top (scripts/checks runs the whole REUSE check where `reuse` is
# installed).
#
# Usage: licence_lines_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
cd "$source_dir"

[[ -f LICENSE ]] || { echo "FAIL: there is no LICENSE file" >&2; exit 1; }
grep -q '^MIT License' LICENSE || { echo "FAIL: LICENSE is not the MIT licence" >&2; exit 1; }

# The tracked files where there is a checkout, else every file but build output.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git -C "$source_dir" ls-files)
else
    mapfile -t files < <(find . -path './build*' -prune -o -path './.git' -prune -o -type f -print | sed 's|^\./||')
fi

missing=()
for file in "${files[@]}"; do
    [[ -f "$file" && ! -L "$file" ]] || continue
    case "$file" in
        *.cpp | *.h | *.c | *.h.in | *.py | *.sh | *.cmake | *.rc.in | CMakeLists.txt | */CMakeLists.txt) ;;
        *)
            # Scripts without an ending, by their first line.
            head -c 2 "$file" | grep -q '^#!' || continue
            ;;
    esac
    # The tag is spelt out of two halves, so that licence tools reading this
    # script do not take the pattern for its own licence.
    head -n 6 "$file" | grep -q "SPDX-""License-Identifier: " &&
        head -n 6 "$file" | grep -q "SPDX-""FileCopyrightText: " || missing+=("$file")
done

if [[ ${#missing[@]} -gt 0 ]]; then
    echo "FAIL: these files lack the SPDX copyright or licence line at their top:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "${#files[@]} files looked at; every source file names its copyright holder and licence"
