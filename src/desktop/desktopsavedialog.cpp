// SPDX-License-Identifier: MIT
#include "desktopsavedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>

DesktopSaveDialog::DesktopSaveDialog()
{
    // The file dialog keeps its history and last folder in the user's
    // settings for Qt programs and writes them whenever it closes. This
    // program keeps nothing between runs: the user-scope settings of this
    // process go to a place where no folder or file can ever be made, so they
    // are neither read nor written.
#if defined(Q_OS_UNIX)
    const QString nowhere = QStringLiteral("/dev/null/qel-hs");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
#endif
}

QString DesktopSaveDialog::askSavePath(QWidget *parent, const QString &suggestedPath)
{
    const QPointer<QWidget> owner = parent;
    // It blocks the window it is for alone; the dialog itself asks before it
    // lets an existing file be chosen.
    const QPointer<QFileDialog> dialog =
        new QFileDialog(parent, QCoreApplication::translate("SaveDialog", "Save File"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    const QFileInfo suggested(suggestedPath);
    // Opens in the suggested folder, or the home folder where that is gone;
    // it never makes a folder.
    dialog->setDirectory(suggested.absoluteDir().exists() ? suggested.absolutePath()
                                                          : QDir::homePath());
    dialog->selectFile(suggested.fileName());
    const bool chosen = dialog->exec() == QDialog::Accepted && dialog;
    const QString path = chosen ? dialog->selectedFiles().value(0) : QString();
    delete dialog.data();
    if (owner) {
        owner->raise();
        owner->activateWindow();
    }
    return path;
}
