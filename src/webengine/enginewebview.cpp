#include "enginewebview.h"

#include "guardedpage.h"
#include "webengineplugin.h"

#include <QChildEvent>
#include <QEvent>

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
    if (loading)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    watchRenderWidget();
    showCursor();
}

void EngineWebView::childEvent(QChildEvent *event)
{
    QWebEngineView::childEvent(event);
    // The engine makes its render widget at the first load and anew after a
    // crash; it takes the busy cursor as soon as it is there.
    if (event->type() == QEvent::ChildPolished) {
        watchRenderWidget();
        showCursor();
    }
}

void EngineWebView::watchRenderWidget()
{
    QWidget *renderWidget = focusProxy();
    if (!renderWidget || renderWidget == m_renderWidget)
        return;
    if (m_renderWidget)
        m_renderWidget->removeEventFilter(this);
    m_renderWidget = renderWidget;
    m_pageCursor.reset();
    if (renderWidget->testAttribute(Qt::WA_SetCursor))
        m_pageCursor = renderWidget->cursor();
    renderWidget->installEventFilter(this);
}

void EngineWebView::showCursor()
{
    if (!m_renderWidget)
        return;
    m_settingCursor = true;
    if (m_loading)
        m_renderWidget->setCursor(Qt::BusyCursor);
    else if (m_pageCursor)
        m_renderWidget->setCursor(*m_pageCursor);
    else
        m_renderWidget->unsetCursor();
    m_settingCursor = false;
}

bool EngineWebView::eventFilter(QObject *watched, QEvent *event)
{
    // The engine sets the page's cursor on its render widget; while the page
    // loads, that cursor is kept for later and the busy one stays.
    if (watched == m_renderWidget && event->type() == QEvent::CursorChange && !m_settingCursor) {
        m_pageCursor.reset();
        if (m_renderWidget->testAttribute(Qt::WA_SetCursor))
            m_pageCursor = m_renderWidget->cursor();
        if (m_loading)
            showCursor();
    }
    return QWebEngineView::eventFilter(watched, event);
}
