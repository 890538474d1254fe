// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "enginewebview.h"

#include "views/busycursor.h"
#include "views/guardedpage.h"
#include "views/noticebar.h"
#include "webengineplugin.h"

#include <QChildEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLocale>
#include <QWebEngineLoadingInfo>

namespace {

constexpr QLatin1String stuckLine("stuckNotice");

} // namespace

EngineWebView::EngineWebView(QWebEngineProfile *profile, const WebViewServices &services,
                             QWidget *parent, RendererWatchdog::Timing timing)
    : QWebEngineView(parent)
    , m_profile(profile)
    , m_browser(services.browser)
    , m_messages(services.messages)
    , m_timing(timing)
    , m_notices(new NoticeBar(this))
{
    new BusyCursor(this);
    // The view's own line stands above any other.
    m_notices->addLine(stuckLine);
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
    // A score page has no use for files dropped on it, and a page could read
    // one and send it off: the view takes no drops, for any page it shows.
    setAcceptDrops(false);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &EngineWebView::recover);
    connect(page, &QWebEnginePage::loadingChanged, this, &EngineWebView::loadingChanged);
    m_watchdog = new RendererWatchdog(page, m_timing);
    connect(m_watchdog, &RendererWatchdog::stopped, this, &EngineWebView::rendererStopped);
    connect(m_watchdog, &RendererWatchdog::answering, this, [this] { showStuckNotice(false); });
    return page;
}

void EngineWebView::loadingChanged(const QWebEngineLoadingInfo &loading)
{
    // The first load to end after the view was sent somewhere is that
    // sending's: the engine tells a navigation that a newer one replaces as
    // part of the newer one.
    if (m_sending != Sending::UnderWay ||
        loading.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        return;
    m_sending = loading.status() == QWebEngineLoadingInfo::LoadStoppedStatus ? Sending::NoPage
                                                                             : Sending::Answered;
}

void EngineWebView::renewPage()
{
    QWebEnginePage *stuck = page();
    stuck->disconnect(this);
    m_watchdog->disconnect(this);
    Q_EMIT pageMade(makePage());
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
        m_notices->showLine(
            stuckLine,
            tr("This page has stopped responding. The next page asked for here opens afresh."));
    else
        m_notices->hideLine(stuckLine);
}

void EngineWebView::navigate(const QString &address)
{
    m_address = address;
    m_recoveries = 0;
    m_sending = Sending::UnderWay;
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
    Q_EMIT sentTo(url);
    m_watchdog->watchNavigation();
    load(url);
}

void EngineWebView::recover(QWebEnginePage::RenderProcessTerminationStatus status)
{
    if (status == QWebEnginePage::NormalTerminationStatus || m_address.isEmpty())
        return;
    if (m_recoveries < maxRecoveries) {
        ++m_recoveries;
        // The page it showed. An address whose navigation the engine stopped
        // without a page (a download, an answer with no content) never
        // committed, and is not asked for again: there is nothing of it to
        // show.
        const QUrl sentTo(m_address);
        const QUrl shown = url().isEmpty() ? sentTo : url();
        if (shown != sentTo || m_sending != Sending::NoPage)
            load(shown);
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
