# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that run the program: use_locale NAME FOLDER makes
# NAME (C.UTF-8, de_DE.UTF-8, ...) the locale of everything the test starts
# from then on, whatever the user's LANG, LC_* and LANGUAGE say. Where the C
# library has no such locale, it is compiled into FOLDER (from the locales
# package's sources) and found there through LOCPATH, so that the test sees
# the same on every machine.
use_locale() {
    local name="$1" folder="$2"
    if [[ "$(env LC_ALL="$name" locale charmap 2>/dev/null)" != UTF-8 ]]; then
        mkdir -p "$folder"
        localedef -i "${name%%.*}" -c -f UTF-8 "$folder/$name" >/dev/null 2>&1 || true
        if [[ "$(env LOCPATH="$folder" LC_ALL="$name" locale charmap 2>/dev/null)" != UTF-8 ]]; then
            echo "FAIL: cannot make the locale $name (is the package locales installed?)" >&2
            return 1
        fi
        export LOCPATH="$folder"
    fi
    unset LANGUAGE LC_MESSAGES LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY
    # The shell itself cannot take a locale from LOCPATH, and says so.
    export LANG="$name" LC_ALL="$name" 2>/dev/null
}
