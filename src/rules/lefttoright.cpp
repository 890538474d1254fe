// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "lefttoright.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

QString leftToRight(const QString &text)
{
    // The layout direction that the application object of the windows takes
    // from the language's catalogue; read as its property, as this library
    // draws no windows.
    const QCoreApplication *application = QCoreApplication::instance();
    const bool rightToLeft =
        application && application->property("layoutDirection").toInt() == int(Qt::RightToLeft);
    if (!rightToLeft)
        return text;
    return QChar(0x2066) + text + QChar(0x2069);
}
