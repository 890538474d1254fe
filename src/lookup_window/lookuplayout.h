// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/twipslayout.h"

#include <QString>

#include <vector>

// The lookup window's controls and sizes.
namespace LookupLayout {

// The window's table, its texts in the frmQelHS translation context.
const std::vector<TwipsLayout::Row> &rows();

const TwipsLayout::Row &row(const char *name);

// The client area at start-up, with the compare panel out of view.
constexpr int clientWidthTwips = 3855;
constexpr int clientHeightTwips = 7095;

// Edges of the two panels in the client area, in pixels: those of each
// panel's web view, which spans the panel.
int leftPanelRight();
int comparePanelLeft();
int comparePanelRight();

// The name boxes' initial text, which a click clears.
QString placeholderText();

} // namespace LookupLayout
