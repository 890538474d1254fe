# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that need a display of their own: starts Xvfb on a
# free display with openbox as its window manager and exports DISPLAY.
# stop_display ends both.

start_display() {
    local n
    for n in $(seq 90 140); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        XVFB_PID=$!
        local tries=0
        # Two scripts that start at once can pick the same number: the display
        # is this one's once its server holds the display's lock.
        until [[ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" == "$XVFB_PID" ]] &&
            xdpyinfo -display ":$n" >/dev/null 2>&1; do
            if ! kill -0 "$XVFB_PID" 2>/dev/null || (( ++tries > 100 )); then
                kill "$XVFB_PID" 2>/dev/null || true
                XVFB_PID=""
                continue 2
            fi
            sleep 0.1
        done
        export DISPLAY=":$n"
        openbox --sm-disable >/dev/null 2>&1 &
        OPENBOX_PID=$!
        tries=0
        # The window manager is up once it has set up the whole screen:
        # openbox names its theme last, after taking the screen's selection
        # and setting the desktop's properties. The first window of a test
        # mapped before then was seen, once in many runs, never to get the
        # focus however often it asked.
        until xprop -root _OB_THEME 2>/dev/null | grep -q '"'; do
            (( ++tries > 100 )) && { echo "openbox did not start" >&2; return 1; }
            sleep 0.1
        done
        return 0
    done
    echo "no free X display" >&2
    return 1
}

stop_display() {
    [[ -n "${OPENBOX_PID:-}" ]] && kill "$OPENBOX_PID" 2>/dev/null || true
    [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
}
