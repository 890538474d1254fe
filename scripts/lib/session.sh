# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# The environment that the scripts run the program in. Sourced, not run.

# Gives the program an empty home and runtime folder inside FOLDER, so that
# nothing of the user's is read and whatever it writes can be found.
use_empty_home() {
    export HOME="$1/home" XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
}

# As root the web engine will not start with its sandbox on, so as root,
# and only then, this turns the sandbox off for the programs started from
# here on, unless QTWEBENGINE_DISABLE_SANDBOX is set already. With --say it
# says so. (The program itself, started as root with the sandbox on, says
# why it cannot start.)
engine_sandbox_off_as_root() {
    [[ $(id -u) -eq 0 && -z "${QTWEBENGINE_DISABLE_SANDBOX+set}" ]] || return 0
    export QTWEBENGINE_DISABLE_SANDBOX=1
    if [[ "${1:-}" == --say ]]; then
        echo "Running as root: the web engine's sandbox is off (QTWEBENGINE_DISABLE_SANDBOX=1)"
    fi
}
