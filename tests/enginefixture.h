// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// What the tests on the real web engine share: the sample site, with the
// application proxy pointed at it, the real web engine plugin on recording
// adapters, the windows under test, and ways to look into pages and into the
// windows that downloads open.

#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "desktop/webenginepluginloader.h"
#include "enginewait.h"
#include "fakes/fakeplatform.h"
#include "lookup_window/frmqelhs.h"
#include "samplesite.h"
#include "update_window/frmupdate.h"
#include "update_window/updatewindowinstance.h"
#include "widgets/webviewhost.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkProxy>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>
#include <optional>

#if defined(Q_OS_UNIX)
#include <signal.h>
#endif

// Waits until the list `actual` holds as many entries as `expected`, then
// compares the two: a wrong entry, such as a request for another address,
// fails the test as soon as it comes in, not when the wait runs out.
#define QELHS_COMPARE_WHEN_COMPLETE(actual, expected)                                              \
    do {                                                                                           \
        const auto wanted_ = (expected);                                                           \
        QTRY_VERIFY2_WITH_TIMEOUT(                                                                 \
            (actual).size() >= wanted_.size(),                                                     \
            qPrintable(QStringLiteral("waited for %1 entries in " #actual ", have: %2")            \
                           .arg(wanted_.size())                                                    \
                           .arg((actual).join(QLatin1String(", ")))),                              \
            30000);                                                                                \
        QCOMPARE((actual), wanted_);                                                               \
    } while (false)

namespace EngineTest {

// How long one step of the program's may take on a busy machine: a page
// coming in, the engine starting a download.
constexpr int stepMs = 30000;
// How long a download may stand still before a wait for its end gives up.
constexpr int stallMs = 15000;
// How long the program has to answer the engine's download request, with a
// save dialog, a download window or a line in the view.
constexpr int answerMs = 3000;

// Runs script in page and waits for its result; an invalid value when none
// came in time.
inline QVariant evaluate(QWebEnginePage *page, const QString &script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    page->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    QElapsedTimer waited;
    waited.start();
    // qWait() keeps the events coming that the engine's work runs on.
    while (!result->has_value() && !waited.hasExpired(10000))
        QTest::qWait(20);
    if (!result->has_value())
        return QVariant();
    return **result;
}

// Ends the page's renderer process the way a crash would.
inline bool killRenderer(QWebEnginePage *page)
{
#if defined(Q_OS_UNIX)
    return QTest::qWaitFor([page] { return page->renderProcessPid() > 0; }, 30000) &&
           ::kill(pid_t(page->renderProcessPid()), SIGKILL) == 0;
#else
    Q_UNUSED(page);
    return false;
#endif
}

inline QString textOf(QWebEnginePage *page, const QString &id)
{
    return evaluate(page,
                    QStringLiteral("document.getElementById('%1')?.textContent ?? ''").arg(id))
        .toString();
}

// Types text a character at a time, as a keyboard would; a character
// outside ASCII comes as the text of one key.
inline void type(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (character.at(0).unicode() < 0x80)
            QTest::keyClick(widget, char(character.at(0).unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

inline QList<QWidget *> downloadWindows()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("downloadWidget"))
            windows << widget;
    }
    return windows;
}

inline QString downloadStatusIn(QWidget *downloadWindow)
{
    auto *status = downloadWindow
                       ? downloadWindow->findChild<QLabel *>(QStringLiteral("downloadStatus"))
                       : nullptr;
    return status ? status->text() : QString();
}

// The line at the top of view that says a download was refused, while it
// shows; nullptr otherwise.
inline QLabel *refusalLineIn(QWidget *view)
{
    auto *notice = view ? view->findChild<QLabel *>(QStringLiteral("refusedDownload")) : nullptr;
    return notice && notice->isVisible() ? notice : nullptr;
}

// What that line says, while it shows; empty otherwise.
inline QString refusalIn(QWidget *view)
{
    const QLabel *notice = refusalLineIn(view);
    return notice ? notice->text() : QString();
}

inline QWebEngineView *engineViewIn(QWidget *window, const char *host)
{
    auto *place = window->findChild<WebViewHost *>(QLatin1String(host));
    return place ? place->findChild<QWebEngineView *>() : nullptr;
}

// The names in folder, hidden ones too.
inline QStringList entriesIn(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Clicks the middle of the page in view once the element there is the one
// with the id "target", as a user's click lands.
inline void clickTarget(QWebEngineView *view)
{
    const auto middle = [view] {
        return evaluate(view->page(), QStringLiteral("document.elementFromPoint(innerWidth / 2, "
                                                     "innerHeight / 2)?.id"))
            .toString();
    };
    QELHS_WAIT(middle() == QLatin1String("target"), EngineTest::stepMs,
               QStringLiteral("the link to fill the page at %1; in the middle is \"%2\"")
                   .arg(view->url().toString(), middle()));
    QELHS_WAIT(view->focusProxy(), EngineTest::stepMs,
               QStringLiteral("the view's page to take input"));
    QWidget *input = view->focusProxy();
    QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
}

} // namespace EngineTest

// The site, the engine and the windows of one test program, whose test
// class derives from it. The engine comes up before the first test and goes
// after the last, unless the program declares initTestCase() or
// cleanupTestCase() of its own, which then call startEngine() and
// stopEngine(); the program's init() calls startTest() and its cleanup()
// endTest().
class EngineFixture : public QObject
{
    Q_OBJECT

protected:
    EngineFixture() = default;

private Q_SLOTS:
    void initTestCase() { startEngine(); }
    void cleanupTestCase() { stopEngine(); }

protected:
    // Before the first profile: every request the engine makes goes to the
    // sample site.
    void startEngine()
    {
        QVERIFY(m_site.listen());
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_site.port()));
        m_webEngine = std::make_unique<WebEnginePluginLoader>(
            QStringList{QStringLiteral(QELHS_PLUGIN_DIR)},
            WebViewServices{m_browser, m_messages, m_saveDialog, m_errors});
        QString error;
        QVERIFY2(m_webEngine->load(&error), qPrintable(error));
    }

    // The profile goes with the plugin, after every page.
    void stopEngine() { m_webEngine.reset(); }

    void startTest()
    {
        QVERIFY(m_site.setRefusing(false));
        m_site.clearRequests();
        m_site.setThrottle(0, 0);
        m_site.setCutOff(SampleSite::downloadPath(), -1);
        m_site.setStalled(SampleSite::lookupPath(), false);
        m_site.clearRedirects();
        m_messages.informed.clear();
        m_messages.warnings.clear();
        m_browser.started.clear();
        m_saveDialog.suggested.clear();
        m_saveDialog.answer.clear();
        m_downloadRequested.invalidate();
        m_updateWindow = std::make_unique<UpdateWindowInstance>(platform());
    }

    void endTest()
    {
        // A download a failed test left running does not reach into the next.
        if (m_download && !m_download->isFinished())
            m_download->cancel();
        m_download.clear();
        for (QWidget *window : EngineTest::downloadWindows())
            delete window;
        delete m_lookupWindow.data();
        m_updateWindow.reset();
        QVERIFY2(m_messages.warnings.isEmpty(),
                 qPrintable(m_messages.warnings.join(QLatin1Char('\n'))));
    }

    Platform platform() { return Platform{*m_webEngine, m_messages, m_browser, m_errors}; }

    // Requests for pages, leaving out the engine's own favicon requests.
    QStringList pageRequests() const
    {
        QStringList pages;
        for (const QString &address : m_site.requests()) {
            if (!address.endsWith(QLatin1String("/favicon.ico")))
                pages << address;
        }
        return pages;
    }

    // A web view of its own in m_host, outside any window of the program;
    // null when it does not come up.
    QWebEngineView *openStandaloneView()
    {
        m_host = std::make_unique<WebViewHost>(*m_webEngine, m_errors, nullptr);
        m_host->setObjectName(QStringLiteral("standalone"));
        m_host->resize(400, 300);
        if (!m_host->createView())
            return nullptr;
        m_host->show();
        if (!QTest::qWaitForWindowExposed(m_host.get()))
            return nullptr;
        auto *view = m_host->findChild<QWebEngineView *>();
        if (view)
            probeDownloads(view->page()->profile());
        return view;
    }

    // Sees every download request the engine makes, after the program has
    // handled it: the program's own handler was connected first.
    void probeDownloads(QWebEngineProfile *profile)
    {
        if (m_downloadProbe)
            return;
        m_downloadProbe =
            QObject::connect(profile, &QWebEngineProfile::downloadRequested, &m_probeContext,
                             [this](QWebEngineDownloadRequest *download) {
                                 m_download = download;
                                 m_downloadRequested.start();
                             });
    }

    // What the engine asks after this comes of what the test does next.
    void forgetDownloadsSeen()
    {
        m_download.clear();
        m_downloadRequested.invalidate();
    }

    // Whether the program has had its time to answer the engine's last
    // download request, and the request has not been taken over by a
    // download since: nothing more is coming of it.
    bool downloadAnswered() const
    {
        return m_downloadRequested.isValid() &&
               m_downloadRequested.hasExpired(EngineTest::answerMs) &&
               (!m_download ||
                m_download->state() != QWebEngineDownloadRequest::DownloadInProgress);
    }

    // What the engine and the program made of the last download request.
    QString downloadSeen() const
    {
        if (!m_downloadRequested.isValid())
            return QStringLiteral("the engine asked about no download");
        return QStringLiteral("the engine asked about %1 %2 ms ago; %3 save dialog, %4 download "
                              "window")
            .arg(m_download ? m_download->url().toString() : QStringLiteral("a download"),
                 QString::number(m_downloadRequested.elapsed()),
                 QString::number(m_saveDialog.suggested.size()),
                 QString::number(EngineTest::downloadWindows().size()));
    }

    // Waits for the save dialog to have been asked with these suggestions,
    // failing once the program has had its time to answer the engine's
    // request otherwise. (A line in view that says a download was refused
    // may be for another one: a page that has gone may still have one on
    // its way, told in the view that loaded last.)
    void waitForSaveDialog(QWidget *view, const QStringList &suggested)
    {
        QELHS_WAIT_UNLESS(m_saveDialog.suggested.size() >= suggested.size(), downloadAnswered(),
                          EngineTest::stepMs,
                          QStringLiteral("the save dialog offering %1; %2; the view says \"%3\"")
                              .arg(suggested.join(QStringLiteral(", ")), downloadSeen(),
                                   EngineTest::refusalIn(view)));
        QCOMPARE(m_saveDialog.suggested, suggested);
    }

    // Waits for the download window to come after the user chose a place.
    void waitForDownloadWindow(QWidget *view)
    {
        QELHS_WAIT_UNLESS(EngineTest::downloadWindows().size() == 1, downloadAnswered(),
                          EngineTest::stepMs,
                          QStringLiteral("one download window; %1; the view says \"%2\"")
                              .arg(downloadSeen(), EngineTest::refusalIn(view)));
    }

    // Waits for the download in window to end, and checks that its window
    // says title; gives up when the transfer stands still.
    static void waitForDownloadEnd(QWidget *window, const QString &title)
    {
        QVERIFY(window);
        auto *progress = window->findChild<QProgressBar *>(QStringLiteral("downloadProgress"));
        QVERIFY(progress);
        const auto running = [window] {
            return window->windowTitle().startsWith(QLatin1String("Downloading"));
        };
        int reached = progress->value();
        QElapsedTimer still;
        still.start();
        while (running() && !still.hasExpired(EngineTest::stallMs)) {
            QTest::qWait(20);
            if (progress->value() != reached) {
                reached = progress->value();
                still.restart();
            }
        }
        QVERIFY2(!running(), qPrintable(QStringLiteral("The download stood still at %1 % for %2 ms "
                                                       "while waiting for \"%3\": %4")
                                            .arg(reached)
                                            .arg(EngineTest::stallMs)
                                            .arg(title, EngineTest::downloadStatusIn(window))));
        QVERIFY2(window->windowTitle() == title,
                 qPrintable(
                     QStringLiteral("The download ended as \"%1\", not \"%2\": %3")
                         .arg(window->windowTitle(), title, EngineTest::downloadStatusIn(window))));
    }

    // Opens the lookup window as the program does and waits for both views
    // to have loaded their blank page; they end up in m_left and m_right.
    void openLookupWindow()
    {
        m_lookupWindow = new frmQelHS(platform(), *m_updateWindow);
        m_lookupWindow->Form_Load();
        m_left = EngineTest::engineViewIn(m_lookupWindow, "wbHS");
        m_right = EngineTest::engineViewIn(m_lookupWindow, "wbc1");
        QVERIFY(m_left && m_right);
        // Under way by now, and not yet reported.
        QSignalSpy leftLoaded(m_left.data(), &QWebEngineView::loadFinished);
        QSignalSpy rightLoaded(m_right.data(), &QWebEngineView::loadFinished);
        probeDownloads(m_left->page()->profile());
        m_lookupWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_lookupWindow));
        QELHS_WAIT(!leftLoaded.isEmpty() && !rightLoaded.isEmpty(), EngineTest::stepMs,
                   QStringLiteral("both panels' blank pages"));
        const QUrl blank(QStringLiteral("about:blank"));
        QCOMPARE(m_left->url(), blank);
        QCOMPARE(m_right->url(), blank);
    }

    // Opens the update window, waits for its notes and presses Update; the
    // download's window ends up in m_downloadWindow and the engine's request
    // in m_download.
    void pressUpdate()
    {
        m_updateWindow->show();
        frmUpdate *window = m_updateWindow->window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWebEngineView *view = EngineTest::engineViewIn(window, "wb");
        QVERIFY(view);
        probeDownloads(view->page()->profile());
        QELHS_WAIT(view->title() == QLatin1String("Update notes"), EngineTest::stepMs,
                   QStringLiteral("the update notes; the view shows \"%1\" at %2")
                       .arg(view->title(), view->url().toString()));
        // What the engine asks from here on comes of the click.
        forgetDownloadsSeen();

        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdUpdate")),
                          Qt::LeftButton);

        const QString address = ServerAddress::download(BuildConfig::serverHost());
        QELHS_WAIT(pageRequests().contains(address), EngineTest::stepMs,
                   QStringLiteral("a request for %1; the site had %2")
                       .arg(address, pageRequests().join(QStringLiteral(", "))));
        // In the download folder, or the home folder while there is none.
        const QString downloads =
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        const QString offered = QDir(QFileInfo(downloads).isDir() ? downloads : QDir::homePath())
                                    .filePath(QFileInfo(SampleSite::downloadPath()).fileName());
        waitForSaveDialog(view, QStringList{offered});
        if (QTest::currentTestFailed())
            return;
        if (!m_saveDialog.answer.isEmpty()) {
            waitForDownloadWindow(view);
            if (QTest::currentTestFailed())
                return;
            m_downloadWindow = EngineTest::downloadWindows().constFirst();
            QVERIFY(m_download);
        }
        // The download does not take the view away from the notes.
        QCOMPARE(view->url(), QUrl(ServerAddress::updateNotes(BuildConfig::serverHost())));
    }

    QString downloadStatus() const { return EngineTest::downloadStatusIn(m_downloadWindow); }

    SampleSite m_site;
    RecordingMessages m_messages;
    RecordingBrowserLauncher m_browser;
    RecordingSaveDialog m_saveDialog;
    RecordingErrorReporter m_errors;
    std::unique_ptr<WebEnginePluginLoader> m_webEngine;

    std::unique_ptr<UpdateWindowInstance> m_updateWindow;
    QPointer<frmQelHS> m_lookupWindow;
    std::unique_ptr<WebViewHost> m_host;
    QPointer<QWebEngineView> m_left;
    QPointer<QWebEngineView> m_right;
    QPointer<QWidget> m_downloadWindow;
    // Every download the engine starts, seen after the program has handled it.
    QPointer<QWebEngineDownloadRequest> m_download;

private:
    QObject m_probeContext;
    QMetaObject::Connection m_downloadProbe;
    // Since the engine's last download request; invalid before the first.
    QElapsedTimer m_downloadRequested;
};
