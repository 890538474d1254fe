#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# Checks that the manual page's ENVIRONMENT section lists the environment
# variables the program heeds, and nothing else.
#
# The rule: a variable is the program's when its sources (src/) hand its
# name, as a string literal, to one of the calls that read or set the
# environment (qEnvironmentVariable..., qgetenv, qputenv, qunsetenv, getenv,
# setenv, unsetenv), or hold it as a string literal spelled as a variable name
# with an underscore in it, which is how a name reaches those calls through a
# constant or a helper of the program's. Every such variable is listed. A
# listed variable is either one of them, or one that Qt reads on the
# program's behalf (QT_OWN below): the program heeds it without naming it.
#
# Usage: manpage_environment_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
manpage="$source_dir/data/qel-hs.1"

# What Qt reads for the program: the proxy variables behind the system proxy
# that the program asks Qt to follow, the display a Qt program opens, the
# locale's language that Qt's system locale takes, and
# the variables with which Qt WebEngine itself finds its parts and takes its
# flags and sandbox setting.
QT_OWN=(
    http_proxy https_proxy no_proxy
    DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    LANG LANGUAGE
    QTWEBENGINE_DISABLE_SANDBOX QTWEBENGINE_CHROMIUM_FLAGS
    QTWEBENGINEPROCESS_PATH QTWEBENGINE_RESOURCES_PATH QTWEBENGINE_LOCALES_PATH
)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[[ -f "$manpage" ]] || fail "there is no manual page at data/qel-hs.1"

# Qt's texts that the catalogues keep (src/startup/qttexts.cpp) are texts,
# not names, though one is spelled as a variable's (QT_LAYOUT_DIRECTION).
mapfile -t sources < <(find "$source_dir/src" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) \
    ! -name qttexts.cpp | sort)
[[ ${#sources[@]} -gt 0 ]] || fail "no sources under src/"

# The names handed to the environment calls directly, and the literals
# spelled as variable names.
calls='\b(qEnvironmentVariable[A-Za-z]*|qgetenv|qputenv|qunsetenv|getenv|setenv|unsetenv)[[:space:]]*\([[:space:]]*"[A-Za-z_][A-Za-z0-9_]*"'
mapfile -t read_by_program < <(
    {
        grep -ohE "$calls" "${sources[@]}" | grep -oE '"[^"]*"'
        grep -ohE '"[A-Z][A-Z0-9]*(_[A-Z0-9]+)+"' "${sources[@]}"
    } | tr -d '"' | sort -u
)
[[ ${#read_by_program[@]} -gt 0 ]] || fail "found no environment variable in the sources"

# The names of the ENVIRONMENT section's entries: the .B or .BR line after
# each .TP, up to the next section.
mapfile -t listed < <(
    awk '
        /^\.SH / { inside = ($0 ~ /^\.SH "?ENVIRONMENT"?$/); next }
        inside && /^\.TP/ { tag = 1; next }
        inside && tag { tag = 0; if ($0 ~ /^\.BR? /) print }
    ' "$manpage" |
        sed -E 's/^\.BR? //; s/"[^"]*"/ /g' | tr ' ' '\n' | grep -E '^[A-Za-z_][A-Za-z0-9_]*$' | sort -u
)
[[ ${#listed[@]} -gt 0 ]] || fail "the manual page lists no environment variable"

contains() {
    local wanted="$1" item
    shift
    for item in "$@"; do
        [[ "$item" == "$wanted" ]] && return 0
    done
    return 1
}

problems=()
for variable in "${read_by_program[@]}"; do
    contains "$variable" "${listed[@]}" ||
        problems+=("$variable is read or set by the program but not in the manual page")
done
for variable in "${listed[@]}"; do
    contains "$variable" "${read_by_program[@]}" || contains "$variable" "${QT_OWN[@]}" ||
        problems+=("$variable is in the manual page, but neither the program nor Qt reads it")
done

if [[ ${#problems[@]} -gt 0 ]]; then
    printf 'FAIL: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "the manual page lists the ${#listed[@]} environment variables the program heeds:" \
    "${#read_by_program[@]} from its sources, the rest read by Qt for it"
