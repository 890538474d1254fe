// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "updatelayout.h"

#include <QCoreApplication>

namespace UpdateLayout {

using TwipsLayout::Kind;

const std::vector<TwipsLayout::Row> &rows()
{
    static const std::vector<TwipsLayout::Row> rows = {
        {"cmdClose", Kind::CommandButton, QT_TRANSLATE_NOOP("frmUpdate", "Close"), 4200, 3600, 1215,
         255, 4},
        {"wb", Kind::WebView, nullptr, 120, 1440, 5295, 2055, 3},
        {"cmdUpdate", Kind::CommandButton, QT_TRANSLATE_NOOP("frmUpdate", "Update"), 120, 3600,
         1215, 255, 1},
        // Its text names the program's version; the window sets it.
        {"Label2", Kind::Label, nullptr, 120, 720, 5295, 255, 5},
        // A line of no height; it is drawn one pixel thick.
        {"Line1", Kind::Line, nullptr, 0, 1080, 5520, 15, -1},
        {"Label6", Kind::Label, QT_TRANSLATE_NOOP("frmUpdate", "Updates:"), 120, 1200, 1455, 255,
         2},
        {"Label1", Kind::Label,
         QT_TRANSLATE_NOOP("frmUpdate", "Thankyou for updating Valtrio Software this gives you "
                                        "the most reliable version of our software."),
         120, 120, 5295, 375, 0},
        {"Shape1", Kind::Shape, nullptr, 0, 0, 5535, 615, -1},
    };
    return rows;
}

} // namespace UpdateLayout
