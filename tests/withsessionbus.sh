#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Runs COMMAND on a session bus of its own, as a desktop session has one,
# with an empty home and runtime folder for whatever the bus starts (the
# accessibility bus keeps its socket and settings there). The bus and what
# it started end with the command.
# Usage: withsessionbus.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/session.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
use_empty_home "$work"
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
