#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""Hears what the program PID tells a screen reader without moving the
focus, through the AT-SPI registry: announcements (Qt 6.8 and later) and
notifications that come into view (what Orca speaks of them before that).
Prints "listening" once it is listening; succeeds once every TEXT has been
told, in any order, and fails after 30 s naming what was not, and what
was told instead.

Usage: announcements.py PID TEXT...
"""

import sys

import pyatspi
from gi.repository import GLib


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    pid = int(sys.argv[1])
    waiting = set(sys.argv[2:])
    told = []
    # A loop of its own: pyatspi's own returns after the first event.
    loop = GLib.MainLoop()

    def heard(text, how):
        told.append("%s (%s)" % (text, how))
        if text in waiting:
            waiting.discard(text)
            print("told: %s, as %s" % (text, how), flush=True)
            if not waiting:
                loop.quit()

    def on_event(event):
        try:
            if event.source.get_process_id() != pid:
                return
            if event.type.startswith("object:announcement"):
                heard(str(event.any_data), "an announcement")
            elif (event.type.startswith("object:state-changed:showing") and event.detail1 and
                  event.source.getRole() == pyatspi.ROLE_NOTIFICATION):
                heard(event.source.name, "a notification")
        except Exception:
            pass

    def give_up():
        loop.quit()
        return False

    for kind in ("object:announcement", "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.timeout_add_seconds(30, give_up)
    print("listening", flush=True)
    loop.run()
    if waiting:
        print("not told: %s; told: %s" % ("; ".join(sorted(waiting)),
                                          "; ".join(told) or "nothing"), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
