// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "comparewidth.h"

#include "lookuplayout.h"
#include "widgets/twips.h"

#include <algorithm>

namespace CompareWidth {

// Takes the frame off the outer width, then clamps the result so that a thick frame cannot cut
// into a panel.
int clientWidth(bool expanded, int frameWidth)
{
    const int outer = Twips::toPixels(expanded ? expandedOuterTwips : collapsedOuterTwips);
    const int wanted = outer - frameWidth;
    if (expanded)
        return std::clamp(wanted, LookupLayout::comparePanelRight(), outer);
    // In twips the bounds are 120 + 3615 = 3735 and 3960, so a thin frame leaves the compare panel
    // hidden.
    return std::clamp(wanted, LookupLayout::leftPanelRight(), LookupLayout::comparePanelLeft());
}

} // namespace CompareWidth
