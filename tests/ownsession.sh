#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Runs a test in a desktop session of its own, so that it sees the same desktop
# on every machine whatever the one it was started from: an X display of its
# own with openbox on its stock settings, an empty home and runtime folder, no
# session bus (so no screen reader, portal or colour-scheme service of the
# user's answers), a locale of its own, Qt's generic platform theme and Fusion style, and none of
# the user's Qt scaling, logging or web-engine settings. The fonts stay the
# machine's: a test that depends on a font's look measures it.
# Usage: ownsession.sh COMMAND [ARGUMENTS...]; ends with COMMAND's status.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/uselocale.sh"

session="$(mktemp -d "${TMPDIR:-/tmp}/qelhs-session.XXXXXX")"
cleanup() {
    stop_display
    rm -rf "$session"
}
trap cleanup EXIT
# Ended from outside (a timeout), the display goes too.
trap 'exit 143' TERM INT HUP

use_empty_home "$session"
# C.UTF-8, which keeps every text as written, or the locale that a test
# names in QELHS_TEST_LOCALE.
use_locale "${QELHS_TEST_LOCALE:-C.UTF-8}" "$session/locales"
unset XDG_CONFIG_DIRS
# The desktop that Qt would take its theme from, and the user's buses.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY XDG_CURRENT_DESKTOP \
    XDG_SESSION_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID \
    KDE_FULL_SESSION KDE_SESSION_VERSION
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI QT_FONT_DPI \
    QT_LOGGING_RULES QT_MESSAGE_PATTERN QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
    QT_IM_MODULE QT_XCB_GL_INTEGRATION QTWEBENGINE_CHROMIUM_FLAGS
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=generic

start_display
status=0
"$@" || status=$?
exit "$status"
