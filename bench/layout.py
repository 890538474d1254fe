# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""Where the bench clicks and types in the lookup window, in pixels, the
window's title and the address a lookup asks for.

The numbers come from layout.env, which the build writes from the lookup
window's layout table, so the bench follows any change to the table. The
file also holds texts (the window titles, the addresses), kept as they are.
"""

import os


def _read(path):
    values = {}
    with open(path) as lines:
        for line in lines:
            line = line.strip()
            if line and not line.startswith("#"):
                key, value = line.split("=", 1)
                values[key] = int(value) if value.lstrip("-").isdigit() else value
    return values


# scripts/bench builds into one folder: the program in bin/, layout.env at the top.
_ENV = _read(os.environ.get("QELHS_LAYOUT_ENV", "layout.env"))


def _corner(name):
    return (_ENV["LOOKUP_%s_LEFT" % name], _ENV["LOOKUP_%s_TOP" % name])


CLIENT_HEIGHT = _ENV["LOOKUP_CLIENT_HEIGHT"]  # the client area, below the menu bar
COMPARE_MIN_WIDTH = _ENV["LOOKUP_EXPANDED_MIN_WIDTH"]  # narrowest client area with both panels
NAME_BOX = _corner("TXTUSERNAME")
NAME_BOX_2 = _corner("TXTUSERNAME2")
NAME_BOX_SIZE = (_ENV["LOOKUP_TXTUSERNAME_WIDTH"], _ENV["LOOKUP_TXTUSERNAME_HEIGHT"])
COMPARE_BUTTON = (_ENV["LOOKUP_CMDCOMPARE_LEFT"] + _ENV["LOOKUP_CMDCOMPARE_WIDTH"] // 2,
                  _ENV["LOOKUP_CMDCOMPARE_TOP"] + _ENV["LOOKUP_CMDCOMPARE_HEIGHT"] // 2)
VIEW_SIZE = (_ENV["LOOKUP_WBHS_WIDTH"], _ENV["LOOKUP_WBHS_HEIGHT"])  # each panel's web view
# The window's outer size until the first start-up has measured it.
WINDOW_SIZE = (_ENV["LOOKUP_CLIENT_WIDTH"], CLIENT_HEIGHT + 24)
# A lookup's address up to the player's name, which follows percent-encoded.
LOOKUP_ADDRESS = _ENV["LOOKUP_ADDRESS"]
LOOKUP_TITLE = _ENV["LOOKUP_TITLE"]  # the lookup window's and the credit message's
CREDIT_MESSAGE = _ENV["CREDIT_MESSAGE"]  # what start-up shows first
