#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""Reads the windows and pages of a running program as a screen reader
does: through the AT-SPI registry. Each CHECK is WINDOW|HEADING|ROLE|TEXT:
in the window (frame) named WINDOW of the program PID, some web document
holds a heading named HEADING and an object of the role ROLE (as AT-SPI
names it, such as "table cell") whose name or text, or that of an object
inside it, is TEXT. With HEADING empty, the object is anywhere in the
window, such as a control ("button", "text"). Waits up to 30 s for all
of them, as the pages' trees reach the registry in their own time; on
failure prints what the windows hold.

Usage: readpages.py PID CHECK...
"""

import sys
import time

import pyatspi


def text_of(node):
    try:
        name = node.name or ""
    except Exception:
        return ""
    if name:
        return name
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount).strip()
    except Exception:
        return ""


def role_of(node):
    try:
        role = node.getRoleName()
    except Exception:
        return ""
    # AT-SPI 2.50 renamed it.
    return "button" if role == "push button" else role


def children(node):
    try:
        count = node.childCount
    except Exception:
        return []
    found = []
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            found.append(child)
    return found


def descendants(node, depth=0):
    for child in children(node):
        yield child, depth + 1
        yield from descendants(child, depth + 1)


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def documents(app, window):
    for frame in children(app):
        if text_of(frame) != window:
            continue
        for node, _ in descendants(frame):
            if role_of(node) == "document web":
                yield node


def says(node, text):
    """Whether the node's name or text is TEXT, or that of an object inside
    it (a list item reads out its bullet and its text as two)."""
    return text_of(node) == text or any(text_of(n) == text for n, _ in descendants(node))


def holds(document, heading, role, text):
    nodes = [n for n, _ in descendants(document)]
    return (any(role_of(n) == "heading" and text_of(n) == heading for n in nodes) and
            any(role_of(n) == role and says(n, text) for n in nodes))


def window_holds(app, window, role, text):
    return any(role_of(n) == role and text_of(n) == text
               for frame in children(app) if text_of(frame) == window
               for n, _ in descendants(frame))


def read(app, check):
    window, heading, role, text = check
    if not heading:
        return window_holds(app, window, role, text)
    return any(holds(d, heading, role, text) for d in documents(app, window))


def outline(app):
    lines = []
    for frame in children(app):
        lines.append("%s %r" % (role_of(frame), text_of(frame)))
        for node, depth in descendants(frame):
            if depth <= 12:
                lines.append("  " * depth + "%s %r" % (role_of(node), text_of(node)))
    return "\n".join(lines)


def main():
    pid = int(sys.argv[1])
    checks = [arg.split("|") for arg in sys.argv[2:]]
    if not checks or any(len(check) != 4 for check in checks):
        sys.exit(__doc__)
    deadline = time.monotonic() + 30
    while True:
        app = program(pid)
        if app is not None:
            try:
                app.clear_cache()
            except Exception:
                pass
            missing = [c for c in checks if not read(app, c)]
            if not missing:
                for window, heading, role, text in checks:
                    print("read in %s: %sthe %s %r" %
                          (window, "the heading %r and " % heading if heading else "", role,
                           text))
                return
        if time.monotonic() > deadline:
            print("not read: " + "; ".join("|".join(c) for c in (missing if app else checks)),
                  file=sys.stderr)
            print(outline(app) if app else "the program is not in the registry",
                  file=sys.stderr)
            sys.exit(1)
        time.sleep(0.2)


if __name__ == "__main__":
    main()
