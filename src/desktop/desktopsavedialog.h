// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "savedialog.h"

#include <QCoreApplication>

// The desktop's own file dialog, modal to the window it is for. It leaves
// nothing behind (no history, no last folder) once the process keeps no
// user settings (ProcessSetup::keepNoUserSettings()).
class DesktopSaveDialog final : public SaveDialog
{
    Q_DECLARE_TR_FUNCTIONS(DesktopSaveDialog)

public:
    QString askSavePath(QWidget *parent, const QString &suggestedPath) override;
};
