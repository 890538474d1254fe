#pragma once

#include "webview.h"

#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineProfile;
struct WebViewServices;

// An embedded web view on Qt WebEngine. When the page's renderer process
// dies, the view loads its address again, a few times at most per
// navigation, and then shows an error page. An address too long for the
// engine gets a page that says so.
class EngineWebView : public QWebEngineView, public WebView
{
    Q_OBJECT

public:
    EngineWebView(QWebEngineProfile *profile, const WebViewServices &services, QWidget *parent);

    QWidget *widget() override { return this; }
    void navigate(const QString &address) override;

    static constexpr int maxRecoveries = 3;
    // The longest address the engine loads; it ignores a longer one.
    static constexpr qsizetype maxAddressLength = 2 * 1024 * 1024;

private:
    void recover(QWebEnginePage::RenderProcessTerminationStatus status);

    QString m_address;
    int m_recoveries = 0;
};
