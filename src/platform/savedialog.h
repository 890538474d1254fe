#pragma once

#include <QString>

class QWidget;

// Asks the user where to save a file.
class SaveDialog
{
public:
    virtual ~SaveDialog() = default;

    // Offers suggestedPath; returns the chosen path, or an empty string when
    // the user cancels. Choosing an existing file has been confirmed by the
    // user when this returns it.
    virtual QString askSavePath(QWidget *parent, const QString &suggestedPath) = 0;
};

class DesktopSaveDialog final : public SaveDialog
{
public:
    QString askSavePath(QWidget *parent, const QString &suggestedPath) override;
};
