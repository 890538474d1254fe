// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// Positions and sizes of the windows are laid out in twips, 1/1440 inch: 15
// to a logical pixel, which Qt scales to device pixels on high-DPI screens.
namespace Twips {

constexpr int perPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / perPixel;
}

} // namespace Twips
