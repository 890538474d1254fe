// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "lookuplayout.h"

#include "widgets/twips.h"

#include <QCoreApplication>

namespace LookupLayout {

namespace {

using TwipsLayout::Kind;

// Holds the lookup window's control table in twips and derives the panel edges from it in pixels,
// so that moving a web view there also shifts the limits of the compare toggle's widths.
const char *const context = "frmQelHS";
const char *const placeholder = QT_TRANSLATE_NOOP("frmQelHS", "Username Here");

} // namespace

const std::vector<TwipsLayout::Row> &rows()
{
    // Built once, on the first call, so references to its rows stay valid. The last number is the
    // place in the tab order, from 0 for wbHS.
    static const std::vector<TwipsLayout::Row> rows = {
        {"txtUsername2", Kind::TextBox, placeholder, 3960, 120, 2535, 285, 5},
        {"cmdGet2", Kind::CommandButton, QT_TRANSLATE_NOOP("frmQelHS", "Get"), 6600, 120, 975, 255,
         4},
        {"cmdCompare", Kind::CommandButton, QT_TRANSLATE_NOOP("frmQelHS", "Compare"), 2760, 120,
         975, 255, 3},
        {"cmdGet", Kind::CommandButton, QT_TRANSLATE_NOOP("frmQelHS", "Get"), 2040, 120, 615, 255,
         2},
        {"txtUsername", Kind::TextBox, placeholder, 120, 120, 1815, 285, 1},
        {"wbHS", Kind::WebView, nullptr, 120, 480, 3615, 6495, 0},
        {"wbc1", Kind::WebView, nullptr, 3960, 480, 3615, 6495, 6},
    };
    return rows;
}

const TwipsLayout::Row &row(const char *name)
{
    return TwipsLayout::row(rows(), name);
}

int leftPanelRight()
{
    const TwipsLayout::Row &view = row("wbHS");
    // Summed before the conversion, so that rounding happens once: 120 + 3615 = 3735 twips.
    return Twips::toPixels(view.left + view.width);
}

int comparePanelLeft()
{
    return Twips::toPixels(row("wbc1").left);
}

int comparePanelRight()
{
    const TwipsLayout::Row &view = row("wbc1");
    // 3960 + 3615 = 7575 twips, which must stay within the expanded outer width of 7800 for the
    // clamp's bounds to be in order.
    return Twips::toPixels(view.left + view.width);
}

QString placeholderText()
{
    return QCoreApplication::translate(context, placeholder);
}

} // namespace LookupLayout
