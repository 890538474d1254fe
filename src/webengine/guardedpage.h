#pragma once

#include <QWebEnginePage>

class BrowserLauncher;
class Messages;

// A page that keeps to its view: what it wants to open in a new window goes
// to the user's browser, and every request for a device or a permission is
// turned down.
class GuardedPage : public QWebEnginePage
{
    Q_OBJECT

public:
    GuardedPage(QWebEngineProfile *profile, BrowserLauncher &browser, Messages &messages,
                QObject *parent);

private:
    void openInBrowser(const QUrl &url);

    BrowserLauncher &m_browser;
    Messages &m_messages;
};
