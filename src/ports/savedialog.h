// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Asks the user where to save a file.
class SaveDialog
{
public:
    SaveDialog() = default;
    Q_DISABLE_COPY_MOVE(SaveDialog)
    virtual ~SaveDialog() = default;

    // Offers suggestedPath; returns the chosen path, which the user has
    // confirmed if it exists, or an empty string when the user cancels.
    virtual QString askSavePath(QWidget *parent, const QString &suggestedPath) = 0;
};
