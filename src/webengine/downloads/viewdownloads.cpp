// SPDX-License-Identifier: MIT
#include "viewdownloads.h"

#include "downloadorigins.h"
#include "downloads/pagerequests.h"
#include "views/enginewebview.h"
#include "views/noticebar.h"
#include "views/viewinputwatch.h"

#include <QAction>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>

namespace {

const QString refusedLine = QStringLiteral("refusedDownload");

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
    connect(m_requests, &PageRequests::fetched, this,
            [this](const QUrl &url, DownloadOrigins::Fetcher by) {
                m_origins.fetched(m_view, url, by);
            });
    watchPage(view->page());
    connect(view, &EngineWebView::pageMade, this, &ViewDownloads::watchPage);
    connect(view, &EngineWebView::sentTo, this, [this](const QUrl &url) {
        m_view->notices()->hideLine(refusedLine);
        m_origins.sentTo(m_view, url);
    });
    // A page that has come in answers the sending that led to it: the
    // sending was not to a download. The view's address may change to one
    // still on its way in, which the history does not hold yet; and a page
    // that comes in at an address it already showed while on its way changes
    // nothing, but its load ends.
    connect(view, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
        if (shownAddress() == url)
            m_origins.pageShown(m_view, url);
    });
    connect(view, &QWebEngineView::loadFinished, this,
            [this] { m_origins.pageShown(m_view, shownAddress()); });
    connect(view, &QWebEngineView::loadStarted, this, [this] { m_origins.loadStarted(m_view); });
    connect(new ViewInputWatch(view), &ViewInputWatch::inputReceived, this,
            [this] { m_origins.userInput(m_view); });
}

void ViewDownloads::watchPage(QWebEnginePage *page)
{
    // Every page's requests are seen, so that a download it fetches is known
    // to be this view's.
    page->setUrlRequestInterceptor(m_requests);
    // A navigation that the engine stopped without a page (a download, or an
    // answer with no content) ends its sending too, once the download that
    // it may have turned into has had its moment.
    connect(page, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo &loading) {
                if (loading.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
                    m_origins.navigationStopped(m_view, loading.url());
            });
    QAction *savePage = page->action(QWebEnginePage::SavePage);
    savePage->disconnect(page);
    connect(savePage, &QAction::triggered, this, &ViewDownloads::savePageAsked);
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
