"""Where the bench clicks and types in the lookup window, in pixels.

The one place the bench knows the window's layout: a change to the layout
table shows up here.
"""

CLIENT_HEIGHT = 7095 // 15  # the lookup window's client area, below the menu bar
COMPARE_MIN_WIDTH = 500  # the window is about 520 px wide with the compare panel open
NAME_BOX = (8, 8)  # txtUsername's top left corner
NAME_BOX_2 = (264, 8)  # txtUsername2's, once the compare panel is open
NAME_BOX_SIZE = (121, 19)
COMPARE_BUTTON = (184 + 20, 8 + 8)  # inside the Compare button
# The window's outer size until the first start-up has measured it.
WINDOW_SIZE = (257, CLIENT_HEIGHT + 24)
