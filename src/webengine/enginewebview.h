#pragma once

#include "webview.h"

#include <QCursor>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <optional>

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

    QWidget *widget() override { return this; }
    void navigate(const QString &address) override;

    static constexpr int maxRecoveries = 3;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void recover(QWebEnginePage::RenderProcessTerminationStatus status);
    void setLoading(bool loading);
    void watchRenderWidget();
    void showCursor();

    QString m_address;
    int m_recoveries = 0;
    bool m_loading = false;
    // The engine's widget that draws the page and carries the page's cursor.
    QPointer<QWidget> m_renderWidget;
    // The cursor that the page last asked for, put back once it has loaded.
    std::optional<QCursor> m_pageCursor;
    bool m_settingCursor = false;
};
