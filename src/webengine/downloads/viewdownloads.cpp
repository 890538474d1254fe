// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "viewdownloads.h"

#include "downloads/pagerequests.h"
#include "views/enginewebview.h"
#include "views/noticebar.h"
#include "views/viewinputwatch.h"

#include <QAction>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>

namespace {

constexpr QLatin1String refusedLine("refusedDownload");

// What a page offers to be clicked for: its links and its buttons.
const char clickable[] = "a[href], area[href], button, input[type=button], input[type=submit], "
                         "input[type=image], input[type=reset]";

} // namespace

ViewDownloads::ViewDownloads(EngineWebView *view, DownloadOrigins &origins)
    : QObject(view)
    , m_view(view)
    , m_origins(origins)
    // The view's child, as its pages are: a page that goes later than this
    // object still reaches its interceptor.
    , m_requests(new PageRequests(view))
{
    view->notices()->addLine(refusedLine);
    connect(m_requests, &PageRequests::fetched, this, &ViewDownloads::fetched);
    watchPage(view->page());
    connect(view, &EngineWebView::pageMade, this, &ViewDownloads::watchPage);
    connect(view, &EngineWebView::sentTo, this, &ViewDownloads::sentTo);
    connect(view, &QWebEngineView::urlChanged, this, &ViewDownloads::urlChanged);
    // A page that comes in at an address the view already showed while it
    // was on its way changes nothing, but its load ends.
    connect(view, &QWebEngineView::loadFinished, this, &ViewDownloads::tellShown);
    connect(view, &QWebEngineView::loadStarted, this, &ViewDownloads::loadStarted);
    auto *input = new ViewInputWatch(view);
    connect(input, &ViewInputWatch::pressed, this, &ViewDownloads::pressed);
    connect(input, &ViewInputWatch::keyPressed, this, &ViewDownloads::keyPressed);
}

void ViewDownloads::watchPage(QWebEnginePage *page)
{
    // Every page's requests are seen, so that a download it fetches is known
    // to be this view's.
    page->setUrlRequestInterceptor(m_requests);
    connect(page, &QWebEnginePage::loadingChanged, this, &ViewDownloads::loadingChanged);
    QAction *savePage = page->action(QWebEnginePage::SavePage);
    savePage->disconnect(page);
    connect(savePage, &QAction::triggered, this, &ViewDownloads::savePageAsked);
}

void ViewDownloads::sentTo(const QUrl &url)
{
    m_view->notices()->hideLine(refusedLine);
    m_origins.sentTo(m_view, url);
}

void ViewDownloads::urlChanged(const QUrl &url)
{
    // The view's address may change to one still on its way in, which the
    // history does not hold yet.
    if (shownAddress() == url)
        tellShown();
}

void ViewDownloads::tellShown()
{
    // A page that has come in answers the sending that led to it: the
    // sending was not to a download.
    m_origins.pageShown(m_view, shownAddress());
}

void ViewDownloads::loadStarted()
{
    m_origins.loadStarted(m_view);
}

void ViewDownloads::loadingChanged(const QWebEngineLoadingInfo &loading)
{
    // A navigation that the engine stopped without a page (a download, or an
    // answer with no content) ends its sending too, once the download that
    // it may have turned into has had its moment.
    if (loading.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
        m_origins.navigationStopped(m_view, loading.url());
}

void ViewDownloads::fetched(const QUrl &url, DownloadOrigins::Fetcher by)
{
    m_origins.fetched(m_view, url, by);
}

void ViewDownloads::pressed(const QPoint &at)
{
    // The page counts in pixels of its own: the view's, divided by its zoom.
    const qreal zoom = m_view->zoomFactor();
    askPage(
        QStringLiteral("document.elementFromPoint(%1, %2)").arg(at.x() / zoom).arg(at.y() / zoom));
}

void ViewDownloads::keyPressed(int key)
{
    // The keys that follow a link or press a button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        askPage(QStringLiteral("document.activeElement"));
}

void ViewDownloads::askPage(const QString &element)
{
    // Asked in a world of the program's own, where no script of the page
    // can change what the document answers. It is asked before the input
    // reaches the page, and answered long before a download that the input
    // sets off can come.
    const QString script =
        QStringLiteral("(function () { const e = %1; return !!(e && e.closest && e.closest('%2')); "
                       "})()")
            .arg(element, QLatin1String(clickable));
    const QPointer<ViewDownloads> self = this;
    m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                  [self](const QVariant &onClickable) {
                                      if (self && onClickable.toBool())
                                          self->m_origins.userInput(self->m_view);
                                  });
}

QUrl ViewDownloads::shownAddress() const
{
    return m_view->history()->currentItem().url();
}

void ViewDownloads::showRefused()
{
    m_view->notices()->showLine(refusedLine,
                                tr("A download that this page started by itself was refused."));
}
