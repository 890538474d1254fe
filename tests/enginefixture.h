// SPDX-License-Identifier: MIT
#pragma once

// What the tests on the real web engine share: the sample site, with the
// application proxy pointed at it, the real web engine plugin on recording
// adapters, the windows under test, and ways to look into pages and into the
// windows that downloads open.

#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "enginewait.h"
#include "desktop/webenginepluginloader.h"
#include "fakes/fakeplatform.h"
#include "lookup_window/frmqelhs.h"
#include "samplesite.h"
#include "update_window/frmupdate.h"
#include "update_window/updatewindowinstance.h"
#include "widgets/webviewhost.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkProxy>
#include <QPointer>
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

// Runs script in page and waits for its result; an invalid value when none
// came in time.
inline QVariant evaluate(QWebEnginePage *page, const QString &script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    page->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    if (!QTest::qWaitFor([&] { return result->has_value(); }, 10000))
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
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(view->page(),
                 QStringLiteral("document.elementFromPoint(innerWidth / 2, innerHeight / 2)?.id"))
            .toString(),
        QStringLiteral("target"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(view->focusProxy(), 30000);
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
        m_messages.informed.clear();
        m_messages.warnings.clear();
        m_browser.started.clear();
        m_saveDialog.suggested.clear();
        m_saveDialog.answer.clear();
        m_updateWindow = std::make_unique<UpdateWindowInstance>(platform());
    }

    void endTest()
    {
        QObject::disconnect(m_downloadProbe);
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
        return m_host->findChild<QWebEngineView *>();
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
        m_lookupWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_lookupWindow));
        QTRY_VERIFY_WITH_TIMEOUT(!leftLoaded.isEmpty() && !rightLoaded.isEmpty(), 30000);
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
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Update notes"), 30000);
        // Seen after the program has handled it: the program's own handler was
        // connected first.
        m_downloadProbe = QObject::connect(
            view->page()->profile(), &QWebEngineProfile::downloadRequested, &m_probeContext,
            [this](QWebEngineDownloadRequest *download) { m_download = download; });

        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdUpdate")),
                          Qt::LeftButton);

        const QString address = ServerAddress::download(BuildConfig::serverHost());
        QTRY_VERIFY_WITH_TIMEOUT(pageRequests().contains(address), 30000);
        // In the download folder, or the home folder while there is none.
        const QString downloads =
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        const QString offered = QDir(QFileInfo(downloads).isDir() ? downloads : QDir::homePath())
                                    .filePath(QFileInfo(SampleSite::downloadPath()).fileName());
        QTRY_COMPARE_WITH_TIMEOUT(m_saveDialog.suggested, QStringList{offered}, 30000);
        if (!m_saveDialog.answer.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(EngineTest::downloadWindows().size(), 1, 30000);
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
};
