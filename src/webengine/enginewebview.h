#pragma once

#include "webview.h"

#include <QWebEnginePage>

class QWebEngineProfile;
class QWebEngineView;
struct WebViewServices;

// An embedded web view on Qt WebEngine. When the page's renderer process
// dies, the view loads its address again, a few times at most per
// navigation, and then shows an error page.
class EngineWebView : public WebView
{
    Q_OBJECT

public:
    EngineWebView(QWebEngineProfile *profile, const WebViewServices &services, QWidget *parent);

    void navigate(const QString &address) override;

    QWebEngineView *engineView() const { return m_view; }

    static constexpr int maxRecoveries = 3;

private:
    void recover(QWebEnginePage::RenderProcessTerminationStatus status);

    QWebEngineView *const m_view;
    QString m_address;
    int m_recoveries = 0;
};
