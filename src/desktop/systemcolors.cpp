// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "systemcolors.h"

#include <QApplication>
#include <QPalette>

namespace SystemColors {

// Asks for the palette of the QMenu class, not the application's general one.
QColor menuText()
{
    return QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText);
}

} // namespace SystemColors
