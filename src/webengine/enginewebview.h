#pragma once

#include "webview.h"

#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineProfile;
struct WebViewServices;

// An embedded web view on Qt WebEngine. When the page's renderer process
// dies, the view loads its address again, a few times at most per
// navigation, and then shows an error page.
class EngineWebView : public QWebEngineView, public WebView
{
    Q_OBJECT

public:
    EngineWebView(QWebEngineProfile *profile, const WebViewServices &services, QWidget *parent);

    QWidget *widget() override { return this; }
    void navigate(const QString &address) override;

    static constexpr int maxRecoveries = 3;

private:
    void recover(QWebEnginePage::RenderProcessTerminationStatus status);

    QString m_address;
    int m_recoveries = 0;
};
