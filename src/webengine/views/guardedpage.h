// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWebEnginePage>

class BrowserLauncher;
class Messages;

// A page that keeps to its view: what it wants to open in a new window goes
// to the user's browser, every request for a device or a permission is
// turned down, every login a server or proxy asks for is declined, and it
// shows no JavaScript dialogs (see docs/design/web-engine.md, "The profile"
// and "No JavaScript dialogs").
class GuardedPage : public QWebEnginePage
{
    Q_OBJECT

public:
    GuardedPage(QWebEngineProfile *profile, BrowserLauncher &browser, Messages &messages,
                QObject *parent);

protected:
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                          const QString &defaultValue, QString *result) override;

private:
    void openInBrowser(const QUrl &url);

    BrowserLauncher &m_browser;
    Messages &m_messages;
};
