#include "desktopsavedialog.h"

#include <QCoreApplication>
#include <QFileDialog>

QString DesktopSaveDialog::askSavePath(QWidget *parent, const QString &suggestedPath)
{
    // The dialog itself asks before it lets an existing file be chosen.
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("SaveDialog", "Save File"), suggestedPath);
}
