#pragma once

// The compare view's window widths. The window is 3975 twips wide, frame
// included, with the compare panel out of view, and 7800 twips with both
// panels in view.
namespace CompareWidth {

constexpr int collapsedOuterTwips = 3975;
constexpr int expandedOuterTwips = 7800;

// The width of the client area, in pixels, that gives the window its outer
// width for a frame of frameWidth pixels (both sides together). Where the
// window system reports a frame too thin or too thick for the widths above,
// the client area still ends where they mean it to: collapsed, past the left
// panel and before the compare panel; expanded, past the compare panel.
int clientWidth(bool expanded, int frameWidth);

} // namespace CompareWidth
