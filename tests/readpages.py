#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the pages of a running program as a screen reader does: through
the AT-SPI registry. Each CHECK is WINDOW|HEADING|ROLE|TEXT: in the window
(frame) named WINDOW of the program PID, some web document holds a heading
named HEADING and an object of the role ROLE (as AT-SPI names it, such as
"table cell") whose name or text, or that of an object inside it, is TEXT. Waits up to 30 s for all of them,
as the pages' trees reach the registry in their own time; on failure prints
what the windows' documents hold.

With --unread instead of checks, succeeds at once if the program is not
in the registry at all: nothing of it has been exposed yet.

Usage: readpages.py PID CHECK...
       readpages.py PID --unread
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
        return node.getRoleName()
    except Exception:
        return ""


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
    if sys.argv[2:] == ["--unread"]:
        sys.exit(0 if program(pid) is None else "the program is in the registry")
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
            missing = [c for c in checks
                       if not any(holds(d, *c[1:]) for d in documents(app, c[0]))]
            if not missing:
                for window, heading, role, text in checks:
                    print("read in %s: the heading %r and the %s %r" %
                          (window, heading, role, text))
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
