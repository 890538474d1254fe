#pragma once

#include "webview.h"

#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineProfile;
struct WebViewServices;

// An embedded web view on Qt WebEngine. When the page's renderer process
// dies, the view loads its address again, a few times at most per
// navigation, and then shows an error page. While a page loads, the busy
// cursor shows over the view.
class EngineWebView : public QWebEngineView, public WebView
{
    Q_OBJECT

public:
    EngineWebView(QWebEngineProfile *profile, const WebViewServices &services, QWidget *parent);
    ~EngineWebView() override;

    QWidget *widget() override { return this; }
    void navigate(const QString &address) override;

    static constexpr int maxRecoveries = 3;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void recover(QWebEnginePage::RenderProcessTerminationStatus status);
    void setLoading(bool loading);
    void showBusyCursor(bool busy);

    QString m_address;
    int m_recoveries = 0;
    bool m_loading = false;
    bool m_busyCursorShown = false;
};
