// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "views/pagequestions.h"

#include <QWebEnginePage>

class BrowserLauncher;
class Messages;

// A page that keeps to its view: what it wants to open in a new window goes
// to the user's browser, every request for a device or a permission is
// turned down, every login a server or proxy asks for is declined, it shows
// no JavaScript dialogs and no file dialogs, and its console does not reach
// the terminal (see docs/design/web-engine.md, "The profile", "No JavaScript
// dialogs" and "The engine's questions"). Every question the engine asks a
// page, and the answer, is listed in PageQuestions (pagequestions.h).
class GuardedPage : public QWebEnginePage
{
    Q_OBJECT

public:
    GuardedPage(QWebEngineProfile *profile, BrowserLauncher &browser, Messages &messages,
                QObject *parent);

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceId) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                          const QString &defaultValue, QString *result) override;

private:
    void openInBrowser(const QUrl &url);

    BrowserLauncher &m_browser;
    Messages &m_messages;
    PageQuestions::ConsoleLog m_console;
};
