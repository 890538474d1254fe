// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// The lookup window's outer widths, frame included, with the compare panel out
// of view and in view.
namespace CompareWidth {

constexpr int collapsedOuterTwips = 3975;
constexpr int expandedOuterTwips = 7800;

// The client area's width in pixels for a frame of frameWidth pixels (both
// sides), kept between the panel edges the widths mean (see
// docs/design/frames-and-colours.md, "The compare toggle").
int clientWidth(bool expanded, int frameWidth);

} // namespace CompareWidth
