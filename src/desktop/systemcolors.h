// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// Colours that the desktop's colour scheme decides.
namespace SystemColors {

// The colour of the text in menus.
QColor menuText();

} // namespace SystemColors
