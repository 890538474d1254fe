// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/twipslayout.h"

#include <vector>

// The update window's controls and sizes.
namespace UpdateLayout {

// The window's table, its texts in the frmUpdate translation context.
const std::vector<TwipsLayout::Row> &rows();

// The client area's top-left corner on the screen and its size, in twips.
constexpr int leftTwips = 510;
constexpr int topTwips = 630;
constexpr int clientWidthTwips = 5535;
constexpr int clientHeightTwips = 3960;

} // namespace UpdateLayout
