// SPDX-License-Identifier: MIT
#pragma once

#include "rendererwatchdog.h"
#include "webview.h"

#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

class BrowserLauncher;
class GuardedPage;
class Messages;
class QLabel;
class QWebEngineProfile;
class ViewInputWatch;
struct WebViewServices;

// An embedded web view on Qt WebEngine. When the page's renderer process
// dies, the view loads its last page again, a few times at most per
// navigation, and then shows an error page. While a page loads, the busy
// cursor shows over the view. A download has to be asked for in the view: by
// sending the view to it, or by a click or a key press in it just before; the
// view says in one line when it has refused one. An address too long for the
// engine gets a page that says so. A renderer that stops answering while the
// user asks the view for a page is ended, and the page comes in a fresh one;
// one that stops while left alone is reported in the view's top line. Nothing
// dropped on the view reaches the page.
class EngineWebView : public QWebEngineView, public WebView
{
    Q_OBJECT

public:
    EngineWebView(QWebEngineProfile *profile, const WebViewServices &services, QWidget *parent,
                  RendererWatchdog::Timing timing = {});
    ~EngineWebView() override;

    QWidget *widget() override { return this; }
    void navigate(const QString &address) override;

    // Whether the view was last sent to url and no download has come of it.
    bool wasSentTo(const QUrl &url) const;
    // How long ago the user clicked or pressed a key in the view, if just
    // now and not used for a download yet; -1 otherwise.
    qint64 msSinceUserInput() const;
    // Uses the asking up: each serves one download.
    void takeDownloadAsk(const QUrl &url);
    // How long ago the view last started to load a page; -1 if never.
    qint64 msSinceLoadStarted() const;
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

private:
    GuardedPage *makePage();
    // Puts a fresh page with a renderer of its own in place of the current
    // one, whose renderer goes with it.
    void renewPage();
    void rendererStopped(bool pending);
    void showStuckNotice(bool shown);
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
    // The address the view was last sent to, while it may still turn out to
    // be a download; and the last download that it asked for.
    QUrl m_askedDownload;
    QUrl m_lastDownload;
    ViewInputWatch *const m_input;
    QLabel *m_refusedNotice = nullptr;
    QElapsedTimer m_loadStarted;
};
