// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "desktopsavedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

QString DesktopSaveDialog::askSavePath(QWidget *parent, const QString &suggestedPath)
{
    const QPointer<QWidget> owner = parent;
    // It blocks the window it is for alone; the dialog itself asks before it
    // lets an existing file be chosen.
    const QPointer<QFileDialog> dialog = new QFileDialog(parent, tr("Save File"));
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
