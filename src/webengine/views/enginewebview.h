// SPDX-License-Identifier: MIT
#pragma once

#include "health/rendererwatchdog.h"
#include "webview.h"

#include <QWebEnginePage>
#include <QWebEngineView>

class BrowserLauncher;
class GuardedPage;
class Messages;
class PageRequests;
class QLabel;
class QWebEngineProfile;
struct WebViewServices;

// An embedded web view on Qt WebEngine. When the page's renderer process
// dies, the view loads its last page again, a few times at most per
// navigation, and then shows an error page. While a page loads, the busy
// cursor shows over the view. It says in one line when a download its page
// started by itself was refused. An address too long for the engine gets a
// page that says so. A renderer that stops answering while the user asks the
// view for a page is ended, and the page comes in a fresh one; one that stops
// while left alone is reported in the view's top line. Nothing dropped on the
// view reaches the page.
class EngineWebView : public QWebEngineView, public WebView
{
    Q_OBJECT

public:
    EngineWebView(QWebEngineProfile *profile, const WebViewServices &services, QWidget *parent,
                  RendererWatchdog::Timing timing = {});
    ~EngineWebView() override;

    QWidget *widget() override { return this; }
    void navigate(const QString &address) override;
    void onArrival(ArrivalHandler handler) override { m_arrival = std::move(handler); }

    // url turned out to be a download: a renderer that dies later does not
    // load it again.
    void markAsDownload(const QUrl &url) { m_downloadAddress = url; }
    // Says in the view's top line that a download the page started by itself
    // was refused, until the view is sent elsewhere.
    void showRefusedDownload();

    static constexpr int maxRecoveries = 3;
    // The longest address the engine loads; it ignores a longer one.
    static constexpr qsizetype maxAddressLength = 2 * 1024 * 1024;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void childEvent(QChildEvent *event) override;

Q_SIGNALS:
    // "Save page" was chosen in the view's menu. The engine's own way would
    // make the user's download folder, whether anything is saved or not.
    void savePageAsked();
    // The program sent the view to url, as navigate() does.
    void sentTo(const QUrl &url);
    // The view's page fetched url, to show it or to download it.
    void fetched(const QUrl &url);

private:
    GuardedPage *makePage();
    // Puts a fresh page with a renderer of its own in place of the current
    // one, whose renderer goes with it.
    void renewPage();
    void rendererStopped(bool pending);
    void showStuckNotice(bool shown);
    // A strip across the top of the view, made at its first showing.
    void showNotice(QLabel *&notice, const QString &text, const QString &name);
    void recover(QWebEnginePage::RenderProcessTerminationStatus status);
    void setLoading(bool loading);
    void showBusyCursor(bool busy);

    QWebEngineProfile *const m_profile;
    BrowserLauncher &m_browser;
    Messages &m_messages;
    const RendererWatchdog::Timing m_timing;
    RendererWatchdog *m_watchdog = nullptr;
    QLabel *m_stuckNotice = nullptr;
    // Whether the current request has had its fresh page already.
    bool m_renewed = false;
    QString m_address;
    int m_recoveries = 0;
    bool m_loading = false;
    bool m_busyCursorShown = false;
    // The last address of the view's that turned out to be a download.
    QUrl m_downloadAddress;
    PageRequests *const m_requests;
    QLabel *m_refusedNotice = nullptr;
    ArrivalHandler m_arrival;
};
