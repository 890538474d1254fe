#include "enginewebview.h"

#include "guardedpage.h"
#include "webengineplugin.h"

#include <QGuiApplication>

EngineWebView::EngineWebView(QWebEngineProfile *profile, const WebViewServices &services,
                             QWidget *parent)
    : QWebEngineView(parent)
{
    auto *page = new GuardedPage(profile, services.browser, services.messages, this);
    setPage(page);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &EngineWebView::recover);
    connect(this, &QWebEngineView::loadStarted, this, [this] { setLoading(true); });
    connect(this, &QWebEngineView::loadFinished, this, [this] { setLoading(false); });
    // Builds the page's inner workings now rather than at the first
    // navigation, just before the window shows; the empty script goes nowhere.
    page->runJavaScript(QString());
}

EngineWebView::~EngineWebView()
{
    showBusyCursor(false);
}

void EngineWebView::navigate(const QString &address)
{
    m_address = address;
    m_recoveries = 0;
    load(QUrl(address));
}

void EngineWebView::recover(QWebEnginePage::RenderProcessTerminationStatus status)
{
    if (status == QWebEnginePage::NormalTerminationStatus || m_address.isEmpty())
        return;
    if (m_recoveries < maxRecoveries) {
        ++m_recoveries;
        load(QUrl(m_address));
        return;
    }
    setHtml(tr("<html><head><title>Page stopped</title></head><body>"
               "<h1>This page could not be shown</h1>"
               "<p>The page at %1 stopped working %2 times. Look it up again to "
               "retry.</p></body></html>")
                .arg(m_address.toHtmlEscaped())
                .arg(maxRecoveries + 1));
}

void EngineWebView::setLoading(bool loading)
{
    m_loading = loading;
    showBusyCursor(loading && underMouse());
}

void EngineWebView::enterEvent(QEnterEvent *event)
{
    QWebEngineView::enterEvent(event);
    showBusyCursor(m_loading);
}

void EngineWebView::leaveEvent(QEvent *event)
{
    QWebEngineView::leaveEvent(event);
    showBusyCursor(false);
}

void EngineWebView::hideEvent(QHideEvent *event)
{
    QWebEngineView::hideEvent(event);
    showBusyCursor(false);
}

void EngineWebView::showBusyCursor(bool busy)
{
    if (busy == m_busyCursorShown)
        return;
    m_busyCursorShown = busy;
    // The engine sets the page's cursor straight on the window, past any
    // cursor of the view's widgets; only the application's override cursor
    // stands above it. It is set while the pointer is over this view alone.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
