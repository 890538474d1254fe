// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "health/rendererwatchdog.h"
#include "webview.h"

#include <QWebEnginePage>
#include <QWebEngineView>

class BrowserLauncher;
class GuardedPage;
class Messages;
class NoticeBar;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
struct WebViewServices;

// An embedded web view on Qt WebEngine, which keeps its page to the view:
// - when the page's renderer process dies, it loads the page again, a few
//   times at most per navigation, and then shows an error page;
// - a renderer that stops answering while the user asks the view for a page
//   is ended, and the page comes in a fresh one; one that stops while left
//   alone is told of in the view's notice bar (RendererWatchdog, NoticeBar),
//   where others may show their lines too;
// - an address too long for the engine gets a page that says so;
// - nothing dropped on the view reaches the page.
// The busy cursor over it while a page loads is BusyCursor's; each page is a
// GuardedPage.
class EngineWebView : public QWebEngineView, public WebView
{
    Q_OBJECT

public:
    EngineWebView(QWebEngineProfile *profile, const WebViewServices &services, QWidget *parent,
                  RendererWatchdog::Timing timing = {});

    QWidget *widget() override { return this; }
    void navigate(const QString &address) override;
    void onArrival(ArrivalHandler handler) override { m_arrival = std::move(handler); }

    // The lines over the page.
    NoticeBar *notices() const { return m_notices; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void childEvent(QChildEvent *event) override;

Q_SIGNALS:
    // The view shows page now, a fresh one in place of a page whose renderer
    // had to be left behind. The view's first page, made with it, is page().
    void pageMade(QWebEnginePage *page);
    // The program sent the view to url, as navigate() does.
    void sentTo(const QUrl &url);

private:
    // How often a navigation's page is loaded again after its renderer died,
    // at most.
    static constexpr int maxRecoveries = 3;
    // The longest address the engine loads; it ignores a longer one.
    static constexpr qsizetype maxAddressLength = 2 * 1024 * 1024;

    // How the navigation to m_address stands.
    enum class Sending {
        UnderWay,
        // A page came in for it, or an error page.
        Answered,
        // The engine stopped it without a page: it turned out to be a
        // download, or the server's answer had no content.
        NoPage,
    };

    GuardedPage *makePage();
    void loadingChanged(const QWebEngineLoadingInfo &loading);
    // Puts a fresh page with a renderer of its own in place of the current
    // one, whose renderer goes with it.
    void renewPage();
    void rendererStopped(bool pending);
    void showStuckNotice(bool shown);
    void recover(QWebEnginePage::RenderProcessTerminationStatus status);

    QWebEngineProfile *const m_profile;
    BrowserLauncher &m_browser;
    Messages &m_messages;
    const RendererWatchdog::Timing m_timing;
    NoticeBar *const m_notices;
    // The current page's; each page has one.
    RendererWatchdog *m_watchdog = nullptr;
    // The address the program sent the view to last.
    QString m_address;
    // How often the page at m_address has been loaded again since.
    int m_recoveries = 0;
    Sending m_sending = Sending::Answered;
    // Whether the current request has had its fresh page already.
    bool m_renewed = false;
    ArrivalHandler m_arrival;
};
