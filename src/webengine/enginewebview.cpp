// SPDX-License-Identifier: MIT
#include "enginewebview.h"

#include "guardedpage.h"
#include "pagerequests.h"
#include "webengineplugin.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>

EngineWebView::EngineWebView(QWebEngineProfile *profile, const WebViewServices &services,
                             QWidget *parent)
    : QWebEngineView(parent)
    , m_requests(new PageRequests(this))
{
    auto *page = new GuardedPage(profile, services.browser, services.messages, this);
    setPage(page);
    page->setUrlRequestInterceptor(m_requests);
    connect(m_requests, &PageRequests::fetched, this, &EngineWebView::fetched);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &EngineWebView::recover);
    connect(this, &QWebEngineView::loadStarted, this, [this] { setLoading(true); });
    connect(this, &QWebEngineView::loadFinished, this, [this] { setLoading(false); });
    QAction *savePage = page->action(QWebEnginePage::SavePage);
    savePage->disconnect(page);
    connect(savePage, &QAction::triggered, this, &EngineWebView::savePageAsked);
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
    const QUrl url(address);
    const qsizetype length = url.toEncoded().size();
    if (length > maxAddressLength) {
        const QLocale locale;
        setHtml(tr("<html><head><title>Address too long</title></head><body>"
                   "<h1>This page could not be shown</h1>"
                   "<p>Its address is %1 characters long; the web view loads addresses "
                   "of up to %2 characters.</p></body></html>")
                    .arg(locale.toString(length), locale.toString(maxAddressLength)));
        return;
    }
    if (m_refusedNotice)
        m_refusedNotice->hide();
    Q_EMIT sentTo(url);
    load(url);
}

void EngineWebView::showRefusedDownload()
{
    if (!m_refusedNotice) {
        m_refusedNotice =
            new QLabel(tr("A download that this page started by itself was refused."), this);
        m_refusedNotice->setObjectName(QStringLiteral("refusedDownload"));
        m_refusedNotice->setBackgroundRole(QPalette::ToolTipBase);
        m_refusedNotice->setForegroundRole(QPalette::ToolTipText);
        m_refusedNotice->setAutoFillBackground(true);
        m_refusedNotice->setMargin(2);
    }
    m_refusedNotice->setGeometry(0, 0, width(), m_refusedNotice->sizeHint().height());
    m_refusedNotice->show();
    m_refusedNotice->raise();
}

void EngineWebView::recover(QWebEnginePage::RenderProcessTerminationStatus status)
{
    if (status == QWebEnginePage::NormalTerminationStatus || m_address.isEmpty())
        return;
    if (m_recoveries < maxRecoveries) {
        ++m_recoveries;
        // The page it showed; an address that turned out to be a download
        // never committed as one, and is not asked for again.
        const QUrl page = url().isEmpty() || url() == m_downloadAddress ? QUrl(m_address) : url();
        if (page != m_downloadAddress)
            load(page);
        return;
    }
    setHtml(tr("<html><head><title>Page stopped</title></head><body>"
               "<h1>This page could not be shown</h1>"
               "<p>The page at %1 stopped working %2 times, and is not loaded "
               "again by itself.</p></body></html>")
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
