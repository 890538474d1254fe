#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# The program's command line, with no display at all: --help and --version
# answer on standard output with status 0; any other argument is one line on
# standard error with status 2, while Qt's own options are let through; and a
# display that cannot be opened is one line naming it, with status 1, from a
# program that ends by itself rather than by a signal, leaving no core file.
# All that in C.UTF-8, as written whatever LANGUAGE says; then, in German
# and French, Qt's texts and the program's in the locale's language, with
# names quoted as the language quotes them; in languages whose Qt catalogue
# lacks some of Qt's texts (or that Qt has no catalogue for), no English
# line; in languages the program has no catalogue for, exactly what C.UTF-8
# prints; and which of LC_ALL, LC_MESSAGES, LANG and LANGUAGE decides.
# Usage: commandline.sh PROGRAM VERSION
set -euo pipefail
program="$1"
version="$2"
source "$(dirname "${BASH_SOURCE[0]}")/uselocale.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
use_locale C.UTF-8 "$work/locales"
mkdir "$work/cwd" "$work/runtime"
chmod 700 "$work/runtime"
failures=0

# An X display number that nothing serves: no socket, in the file system or
# in the abstract namespace, and no lock.
dead=""
for ((n = 73; n < 400; n++)); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]] &&
        ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
        dead=":$n"
        break
    fi
done
[[ -n "$dead" ]] || { echo "FAIL: no free display number" >&2; exit 1; }

# run NAME=VALUE... -- ARGUMENT...: runs the program with no display in its
# environment but the given variables, in a folder of its own where a core
# file would land; sets status, out and err.
run() {
    local environment=()
    while [[ "$1" != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    rm -rf "$work/cwd" && mkdir "$work/cwd"
    status=0
    (
        cd "$work/cwd"
        ulimit -c unlimited 2>/dev/null || true
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
            -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime" "${environment[@]}" \
            timeout -s KILL 60 "$program" "$@"
    ) >"$work/out" 2>"$work/err" || status=$?
    out="$(cat "$work/out")"
    err="$(cat "$work/err")"
    if compgen -G "$work/cwd/core*" >/dev/null; then
        check_failed "a core file was written"
    fi
}

current=""
check_failed() {
    echo "FAIL: $current: $*" >&2
    echo "  status $status; standard output:" >&2
    sed 's/^/    /' "$work/out" >&2
    echo "  standard error:" >&2
    sed 's/^/    /' "$work/err" >&2
    failures=$((failures + 1))
}

expect_status() {
    [[ "$status" -eq "$1" ]] || check_failed "ended with status $status, not $1"
}

# The one line on standard error, which contains each of TEXTS.
expect_one_error_line() {
    [[ -z "$out" ]] || check_failed "printed on standard output"
    [[ "$(wc -l <"$work/err")" -eq 1 && "$err" == "qel-hs: "* ]] ||
        check_failed "standard error is not one line from qel-hs"
    local text
    for text in "$@"; do
        [[ "$err" == *"$text"* ]] || check_failed "the error does not name $text"
    done
}

# --help and --version -----------------------------------------------------
current="--help"
run -- --help
expect_status 0
[[ -z "$err" ]] || check_failed "printed on standard error"
[[ "$(head -n 1 "$work/out")" =~ ^Usage:\ .*qel-hs\ \[options\]$ ]] ||
    check_failed "the first line is not the usage line"
for option in "-h, --help" "--help-all" "-v, --version"; do
    grep -qF -- "$option" "$work/out" || check_failed "does not describe $option"
done
# Qt's options are for --help-all.
! grep -qF -- "-platform" "$work/out" || check_failed "lists Qt's options"

current="--help-all"
run -- --help-all
expect_status 0
for option in "--version" "-platform <platformName[:options]>" "-display <display>" "-style <style>"; do
    grep -qF -- "$option" "$work/out" || check_failed "does not describe $option"
done

for arguments in "--version" "-v" "--version -style Fusion" "-display $dead --version"; do
    current="$arguments"
    # shellcheck disable=SC2086 # split on purpose
    run -- $arguments
    expect_status 0
    [[ "$out" == "qel-hs $version" ]] || check_failed "did not print the version alone"
    [[ -z "$err" ]] || check_failed "printed on standard error"
done

# Arguments that are neither the program's nor Qt's --------------------------
while IFS='|' read -r arguments named; do
    current="$arguments"
    # shellcheck disable=SC2086
    run -- $arguments
    expect_status 2
    expect_one_error_line "$named"
done <<'EOF_CASES'
--frobnicate|frobnicate
-x|x
Ann|Ann
--help extra|extra
-platform|platform
EOF_CASES

# No display that can be opened ---------------------------------------------
# Qt's own options still reach the display, so they come here too.
while IFS='|' read -r environment arguments named; do
    current="${environment:-no display} ${arguments}"
    # shellcheck disable=SC2086
    run $environment -- $arguments
    expect_status 1
    # shellcheck disable=SC2086
    expect_one_error_line $named
done <<EOF_CASES
||DISPLAY WAYLAND_DISPLAY
DISPLAY=$dead||$dead
QT_QPA_PLATFORM=xcb|-style Fusion|DISPLAY
QT_QPA_PLATFORM=xcb DISPLAY=$dead||$dead
|-platform xcb -display $dead|$dead
DISPLAY=:0|-display $dead|$dead
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=qelhs-none||qelhs-none
DISPLAY=$dead WAYLAND_DISPLAY=qelhs-none||$dead qelhs-none
XDG_SESSION_TYPE=wayland||DISPLAY wayland-0
QT_QPA_PLATFORM=wayland;xcb DISPLAY=$dead WAYLAND_DISPLAY=qelhs-none||$dead qelhs-none
EOF_CASES

# In C.UTF-8 the texts stay as written, even where LANGUAGE asks for
# another language, as the C library's own messages do.
current="--help with LANGUAGE=de"
run LANGUAGE=de -- --help
expect_status 0
[[ "$(head -n 1 "$work/out")" =~ ^Usage:\ .*qel-hs\ \[options\]$ ]] ||
    check_failed "the usage line is not as written"

# In the user's language --------------------------------------------------
# Qt's texts (the usage line, its errors) and the program's (its
# description, Qt's options, its errors) alike; of Qt's, a word that its
# versions share, as their spaces and quotes differ.
while IFS='|' read -r name usage options description option unknown unexpected nodisplay; do
    use_locale "$name" "$work/locales"
    current="--help in $name"
    run -- --help
    expect_status 0
    [[ -z "$err" ]] || check_failed "printed on standard error"
    [[ "$(head -n 1 "$work/out")" == "$usage"*"qel-hs $options" ]] ||
        check_failed "the usage line is not $usage ... $options"
    grep -qxF -- "$description" "$work/out" || check_failed "does not say: $description"

    current="--help-all in $name"
    run -- --help-all
    expect_status 0
    # Qt wraps the descriptions at its own width.
    tr -s ' \n' '  ' <"$work/out" | grep -qF -- "$option" ||
        check_failed "does not describe -platform as: $option"

    current="--frobnicate in $name"
    run -- --frobnicate
    expect_status 2
    expect_one_error_line "$unknown" frobnicate

    current="Ann in $name"
    run -- Ann
    expect_status 2
    expect_one_error_line "$unexpected"

    current="no display in $name"
    run --
    expect_status 1
    expect_one_error_line "$nodisplay"

    current="--version in $name"
    run -- --version
    [[ "$out" == "qel-hs $version" ]] || check_failed "did not print the version alone"
done <<'EOF_CASES'
de_DE.UTF-8|Aufruf|[Optionen]|Ruft die Highscore-Seite eines Qel-Spielers anhand seines Namens auf.|Das zu verwendende Fenstersystem-Plugin.|Unbekannte Option „frobnicate“.|Unerwartetes Argument „Ann“.|Keine Anzeige zu öffnen: DISPLAY ist nicht gesetzt, und WAYLAND_DISPLAY ist nicht gesetzt.
fr_FR.UTF-8|Utilisation|[options]|Recherche la page des meilleurs scores d'un joueur de Qel d'après son nom.|Le greffon de système de fenêtres à utiliser.|Option inconnue « frobnicate ».|Argument inattendu « Ann ».|Aucun affichage à ouvrir : DISPLAY n'est pas défini et WAYLAND_DISPLAY n'est pas défini.
EOF_CASES

# Every line of the French help in one voice, the program's: "Affiche",
# not Qt's "Afficher".
use_locale fr_FR.UTF-8 "$work/locales"
current="--help-all in fr_FR.UTF-8, its voice"
run -- --help-all
! grep -q "Afficher" "$work/out" || check_failed "mixes Afficher with Affiche"

# Qt's and the program's English, which no line of another language holds:
# Qt's catalogues of these lack some of Qt's texts (the help options), or
# Qt has none for the language (Georgian on Debian 12).
english=("Usage:" "Options:" "Displays help" "Displays version" "Looks up a Qel player"
    "Unknown option" "Unexpected argument" "No display to open" "The window system plugin")
for name in es_ES.UTF-8 it_IT.UTF-8 ja_JP.UTF-8 ar_EG.UTF-8 he_IL.UTF-8 sk_SK.UTF-8 ka_GE.UTF-8; do
    use_locale "$name" "$work/locales"
    for arguments in --help --help-all --frobnicate Ann ""; do
        current="${arguments:-no display} in $name"
        # shellcheck disable=SC2086
        run -- $arguments
        for text in "${english[@]}"; do
            ! grep -qF -- "$text" "$work/out" "$work/err" || check_failed "says in English: $text"
        done
    done
done

# Where the program has no catalogue, everything is as written, Qt's texts
# too, though Qt may have a catalogue of the language.
use_locale C.UTF-8 "$work/locales"
for arguments in --help --help-all --frobnicate Ann; do
    # shellcheck disable=SC2086
    run -- $arguments
    cp "$work/out" "$work/written.out"
    cp "$work/err" "$work/written.err"
    for name in el_GR.UTF-8 sv_SE.UTF-8; do
        use_locale "$name" "$work/locales"
        current="$arguments in $name"
        # shellcheck disable=SC2086
        run -- $arguments
        cmp -s "$work/out" "$work/written.out" && cmp -s "$work/err" "$work/written.err" ||
            check_failed "does not print what C.UTF-8 prints"
    done
    use_locale C.UTF-8 "$work/locales"
done

# Which variable decides: the first of LC_ALL, LC_MESSAGES and LANG that is
# set, as the C library reads it; C there keeps every text as written, and
# otherwise LANGUAGE's list comes first, up to its first language that the
# program has a catalogue for.
for name in de_DE.UTF-8 fr_FR.UTF-8 sv_SE.UTF-8; do
    use_locale "$name" "$work/locales"
done
use_locale C.UTF-8 "$work/locales"
while IFS='|' read -r environment usage; do
    current="--help with $environment"
    unset LANG LC_ALL
    # shellcheck disable=SC2086
    run $environment -- --help
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    [[ "$(head -n 1 "$work/out")" == "$usage"* ]] ||
        check_failed "the usage line is not in the language of: $usage"
done <<'EOF_CASES'
LANG=de_DE.UTF-8|Aufruf
LANG=C.UTF-8 LC_ALL=de_DE.UTF-8|Aufruf
LANG=de_DE.UTF-8 LC_ALL=C.UTF-8|Usage
LANG=C.UTF-8 LC_MESSAGES=de_DE.UTF-8|Aufruf
LANG=de_DE.UTF-8 LC_MESSAGES=C.UTF-8|Usage
LANG=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8|Utilisation
LC_MESSAGES=de_DE.UTF-8 LC_ALL=fr_FR.UTF-8|Utilisation
LC_MESSAGES=fr_FR.UTF-8 LC_ALL=C.UTF-8|Usage
LANG=C.UTF-8 LC_MESSAGES=C.UTF-8 LC_ALL=de_DE.UTF-8|Aufruf
LANG=fr_FR.UTF-8 LANGUAGE=de|Aufruf
LANG=de_DE.UTF-8 LANGUAGE=sv:fr|Utilisation
LANG=sv_SE.UTF-8 LANGUAGE=de|Aufruf
LC_ALL=C.UTF-8 LANGUAGE=de|Usage
LANG=sv_SE.UTF-8|Usage
EOF_CASES

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
