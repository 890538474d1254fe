#pragma once

// Positions and sizes of the windows are laid out in twips, 1/1440 inch.
// At 96 dots per inch that is 15 twips to a pixel; Qt's logical pixels keep
// that ratio on high-DPI screens, where Qt scales them to device pixels.
namespace Twips {

constexpr int perPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / perPixel;
}

constexpr int fromPixels(int pixels)
{
    return pixels * perPixel;
}

} // namespace Twips
