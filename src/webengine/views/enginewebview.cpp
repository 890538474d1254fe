// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "enginewebview.h"

#include "downloads/pagerequests.h"
#include "views/busycursor.h"
#include "views/guardedpage.h"
#include "views/noticebar.h"
#include "webengineplugin.h"

#include <QAction>
#include <QChildEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLocale>

EngineWebView::EngineWebView(QWebEngineProfile *profile, const WebViewServices &services,
                             QWidget *parent, RendererWatchdog::Timing timing)
    : QWebEngineView(parent)
    , m_profile(profile)
    , m_browser(services.browser)
    , m_messages(services.messages)
    , m_timing(timing)
    , m_requests(new PageRequests(this))
    , m_notices(new NoticeBar(this))
{
    new BusyCursor(this);
    connect(m_requests, &PageRequests::fetched, this, &EngineWebView::fetched);
    GuardedPage *page = makePage();
    connect(this, &QWebEngineView::loadFinished, this, [this](bool loaded) {
        if (m_arrival)
            m_arrival(loaded, title());
    });
    // Builds the page's inner workings now rather than at the first
    // navigation, just before the window shows; the empty script goes nowhere.
    page->runJavaScript(QString());
}

GuardedPage *EngineWebView::makePage()
{
    auto *page = new GuardedPage(m_profile, m_browser, m_messages, this);
    setPage(page);
    // Every page's requests are seen, so that a download it fetches is known
    // to be this view's.
    page->setUrlRequestInterceptor(m_requests);
    // A score page has no use for files dropped on it, and a page could read
    // one and send it off: the view takes no drops, for any page it shows.
    setAcceptDrops(false);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &EngineWebView::recover);
    QAction *savePage = page->action(QWebEnginePage::SavePage);
    savePage->disconnect(page);
    connect(savePage, &QAction::triggered, this, &EngineWebView::savePageAsked);
    m_watchdog = new RendererWatchdog(page, m_timing);
    connect(m_watchdog, &RendererWatchdog::stopped, this, &EngineWebView::rendererStopped);
    connect(m_watchdog, &RendererWatchdog::answering, this, [this] { showStuckNotice(false); });
    return page;
}

void EngineWebView::renewPage()
{
    QWebEnginePage *stuck = page();
    stuck->disconnect(this);
    m_watchdog->disconnect(this);
    makePage();
    // Its renderer is ended with it; later, as this may run in one of its
    // own signals.
    stuck->deleteLater();
    showStuckNotice(false);
}

void EngineWebView::rendererStopped(bool pending)
{
    // Once for each request: a page that stops its fresh renderer too is
    // left to the user's next request.
    if (pending && !m_renewed) {
        m_renewed = true;
        renewPage();
        m_watchdog->watchNavigation();
        load(QUrl(m_address));
        return;
    }
    showStuckNotice(true);
}

void EngineWebView::showStuckNotice(bool shown)
{
    if (shown)
        m_notices->showNotice(
            NoticeBar::Notice::Stuck,
            tr("This page has stopped responding. The next page asked for here opens afresh."));
    else
        m_notices->hideNotice(NoticeBar::Notice::Stuck);
}

void EngineWebView::navigate(const QString &address)
{
    m_address = address;
    m_recoveries = 0;
    // A renderer known to have stopped would take the new page in and never
    // show it.
    m_renewed = m_watchdog->isStuck();
    if (m_renewed)
        renewPage();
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
    m_notices->hideNotice(NoticeBar::Notice::RefusedDownload);
    Q_EMIT sentTo(url);
    m_watchdog->watchNavigation();
    load(url);
}

void EngineWebView::showRefusedDownload()
{
    m_notices->showNotice(NoticeBar::Notice::RefusedDownload,
                          tr("A download that this page started by itself was refused."));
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

void EngineWebView::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void EngineWebView::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void EngineWebView::dropEvent(QDropEvent *event)
{
    event->ignore();
}

void EngineWebView::childEvent(QChildEvent *event)
{
    QWebEngineView::childEvent(event);
    // The engine's widget for the page takes drops of its own accord; it is
    // polished once it is made, for each page.
    if (event->polished() && event->child()->isWidgetType())
        static_cast<QWidget *>(event->child())->setAcceptDrops(false);
}
