#pragma once

#include "savedialog.h"

// The desktop's own file dialog.
class DesktopSaveDialog final : public SaveDialog
{
public:
    QString askSavePath(QWidget *parent, const QString &suggestedPath) override;
};
