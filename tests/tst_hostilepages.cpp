// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Pages that try to take the program over, on the real web engine behind the
// real windows, served by the sample site: popups, addresses that are not web
// pages, a page that never stops running, renderer crashes, a page that asks
// to be kept, JavaScript dialogs in a loop, and very long pasted names.

#include "app/application.h"
#include "config/aboutprogram.h"
#include "config/serveraddress.h"
#include "enginefixture.h"
#include "hostilepages.h"
#include "testmain.h"
#include "widgets/namebox.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>

#include <cstdio>
#include <memory>

using namespace EngineTest;

namespace {

// Every scheme a page might hand to the desktop in these tests.
const char *const desktopSchemes[] = {"http", "https", "ssh", "mailto", "qelhs-made-up"};

QString siteAddress(const QString &pathAndQuery)
{
    return QStringLiteral("http://%1:81%2").arg(BuildConfig::serverHost(), pathAndQuery);
}

// Whether the page runs a script within ms milliseconds.
bool answers(QWebEnginePage *page, int ms)
{
    auto answered = std::make_shared<bool>(false);
    page->runJavaScript(QStringLiteral("1"), [answered](const QVariant &) { *answered = true; });
    return QTest::qWaitFor([&] { return *answered; }, ms);
}

// Whether the process runs: there, and not a zombie waiting to be reaped.
bool processRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end < 0 || line.mid(end + 2, 1) != "Z";
}

// The view's line that says its page stopped responding, if it shows.
QString stuckNoticeIn(QWidget *view)
{
    auto *notice = view->findChild<QLabel *>(QStringLiteral("stuckNotice"));
    return notice && notice->isVisible() ? notice->text() : QString();
}

int triesIn(const QString &title)
{
    return title.startsWith(QLatin1String("tries ")) ? QStringView(title).mid(6).toInt() : -1;
}

} // namespace

// Notes every address that reaches the desktop's opener through Qt, as the
// engine hands over addresses of schemes it does not handle itself.
class DesktopOpenings : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

class TestHostilePages : public EngineFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shouldOpenNoWindowThatWasNotAskedFor();
    void shouldOpenOneWindowPerClick();
    void shouldOpenOnlyWebAddressesFromLinks_data();
    void shouldOpenOnlyWebAddressesFromLinks();

    void shouldSayInTheViewThatItsPageStoppedWhileLeftAlone();
    void shouldKeepTheOtherViewsWorkingWhileAPageSpins();
    void shouldRecoverACrashedRendererInItsOwnViewOnly();
    void shouldTellInTheViewThatThePageKeptStopping_data();
    void shouldTellInTheViewThatThePageKeptStopping();
    void shouldShowTheNextPageInAViewWhoseRendererStopped_data();
    void shouldShowTheNextPageInAViewWhoseRendererStopped();
    void shouldDownloadOnceFromAStuckUpdateWindow();
    void shouldOfferADownloadClickedOnTheFreshPageOfAStuckView();
    void shouldLetASlowPageLoadInItsOwnRenderer();
    void shouldShowBothNoticesWholeOneUnderTheOther();
    void shouldNotCountInputOnANoticeAsThePages_data();
    void shouldNotCountInputOnANoticeAsThePages();
    void shouldLetOnlyThePagesOwnSiteDownloadAfterAClick_data();
    void shouldLetOnlyThePagesOwnSiteDownloadAfterAClick();

    void shouldLetAPageWriteTheClipboardOnlyAfterTheUsersClick_data();
    void shouldLetAPageWriteTheClipboardOnlyAfterTheUsersClick();
    void shouldLetAPageReplaceItsClipboardCallsAndCopyOnClick();
    void shouldCopyWhatTheUserSelectedAndCopied();
    void shouldKeepFilesDroppedOnAViewFromThePage();

    void shouldLeaveAPageThatAsksToStay();
    void shouldCloseTheUpdateWindowOverAPageThatAsksToStay();
    void shouldEndWhateverDialogsAPageOpens_data();
    void shouldEndWhateverDialogsAPageOpens();
    void shouldAnswerAPagesQuestionsAsDeclined_data();
    void shouldAnswerAPagesQuestionsAsDeclined();

    void shouldShowTheAnswerToALoginAtOnce_data();
    void shouldShowTheAnswerToALoginAtOnce();
    void shouldKeepItsWindowTitleWhileAPageRetitlesItself();

    void shouldLookUpAPastedNameWhole_data();
    void shouldLookUpAPastedNameWhole();
    void shouldSaySoWhenANameMakesTheAddressTooLong();

private:
    // Sends the view's host to the page at the site and waits until its
    // title is title.
    void show(const char *host, const QString &pathAndQuery, const QString &title);
    // Clicks the middle of the view, where the page's target element lies.
    void lookUpInRightPanel(const QString &name);
    void lookUpInLeftPanel(const QString &name);
    // Presses Enter in box and checks that panel, not other, is sent to the
    // lookup of name; the test fails at once when it is not.
    void pressEnterToLookUp(NameBox *box, const QString &name, QWebEngineView *panel,
                            QWebEngineView *other);
    WebViewHost *host(const char *name) const
    {
        return m_lookupWindow->findChild<WebViewHost *>(QLatin1String(name));
    }
    // Counts in m_handledDownloads every download request from now on, once
    // the program has handled it and run whatever that put in the event loop
    // (the save dialog is asked from there).
    void countHandledDownloads();

    DesktopOpenings m_desktop;
    int m_handledDownloads = 0;
    // When the first of them was handled, from the start of the count.
    qint64 m_firstHandledMs = -1;
    QElapsedTimer m_handledClock;
    std::unique_ptr<QObject> m_downloadCount;
};

void TestHostilePages::init()
{
    startTest();
    m_desktop.opened.clear();
    for (const char *scheme : desktopSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_desktop, "open");
    openLookupWindow();
}

void TestHostilePages::cleanup()
{
    m_downloadCount.reset();
    for (const char *scheme : desktopSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    endTest();
}

void TestHostilePages::show(const char *hostName, const QString &pathAndQuery, const QString &title)
{
    WebViewHost *place = m_lookupWindow ? host(hostName) : nullptr;
    QVERIFY(place);
    auto *view = place->findChild<QWebEngineView *>();
    place->navigate(siteAddress(pathAndQuery));
    ENGINE_WAIT_COMPARE_MS(view->title(), title, 30000);
}

void TestHostilePages::countHandledDownloads()
{
    m_handledDownloads = 0;
    m_firstHandledMs = -1;
    m_handledClock.start();
    m_downloadCount = std::make_unique<QObject>();
    QObject *count = m_downloadCount.get();
    connect(m_left->page()->profile(), &QWebEngineProfile::downloadRequested, count,
            [this, count](QWebEngineDownloadRequest *) {
                QMetaObject::invokeMethod(
                    count,
                    [this] {
                        if (m_handledDownloads++ == 0)
                            m_firstHandledMs = m_handledClock.elapsed();
                    },
                    Qt::QueuedConnection);
            });
}

void TestHostilePages::lookUpInRightPanel(const QString &name)
{
    QTest::mouseClick(m_lookupWindow->findChild<QPushButton *>(QStringLiteral("cmdCompare")),
                      Qt::LeftButton);
    auto *box = m_lookupWindow->findChild<NameBox *>(QStringLiteral("txtUsername2"));
    QTest::mouseClick(box, Qt::LeftButton);
    type(box, name);
    pressEnterToLookUp(box, name, m_right, m_left);
}

void TestHostilePages::lookUpInLeftPanel(const QString &name)
{
    auto *box = m_lookupWindow->findChild<NameBox *>(QStringLiteral("txtUsername"));
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    type(box, name);
    pressEnterToLookUp(box, name, m_left, m_right);
}

void TestHostilePages::pressEnterToLookUp(NameBox *box, const QString &name, QWebEngineView *panel,
                                          QWebEngineView *other)
{
    const QUrl address(ServerAddress::lookup(BuildConfig::serverHost(), name));
    QTest::keyClick(box, Qt::Key_Return);
    // The view may be given a page of its own for the lookup, so each look
    // goes through view->page().
    ENGINE_WAIT_MS(panel->page()->requestedUrl() == address ||
                       other->page()->requestedUrl() == address,
                   "neither panel was sent to the lookup", 10000);
    QVERIFY2(panel->page()->requestedUrl() == address, "the lookup went to the other panel");
}

void TestHostilePages::shouldOpenNoWindowThatWasNotAskedFor()
{
    host("wbHS")->navigate(siteAddress(HostilePages::popupFloodPath()));
    ENGINE_WAIT_MS(triesIn(m_left->title()) >= 200, "the page's 200th try at a window", 30000);
    // The page goes on trying, every few milliseconds.
    const int flood = triesIn(m_left->title());
    ENGINE_WAIT_MS(triesIn(m_left->title()) >= flood + 40, "the page to go on trying", 30000);
    QVERIFY(m_browser.started.isEmpty());
    QVERIFY(m_desktop.opened.isEmpty());

    // A click on its link is asked for, and opens the one address, without
    // the user name and password in it.
    clickTarget(m_left);
    const QStringList asked = {QStringLiteral("https://elsewhere.example/asked?from=flood")};
    ENGINE_WAIT_COMPARE_MS(m_browser.started, asked, 30000);
    const int tries = triesIn(m_left->title());
    ENGINE_WAIT_MS(triesIn(m_left->title()) >= tries + 40,
                   "the page to go on trying after the click", 30000);
    QCOMPARE(m_browser.started, asked);
    QVERIFY(m_desktop.opened.isEmpty());
    QCOMPARE(m_left->url(), QUrl(siteAddress(HostilePages::popupFloodPath())));
    for (const QString &address : m_site.requests())
        QVERIFY2(!address.contains(QLatin1String("elsewhere.example")), qPrintable(address));
}

void TestHostilePages::shouldOpenOneWindowPerClick()
{
    show("wbHS", HostilePages::openOnClickPath(), QStringLiteral("Open on click"));
    if (QTest::currentTestFailed())
        return;
    const QString opened = HostilePages::openOnClickAddress();

    clickTarget(m_left);
    ENGINE_WAIT_COMPARE_MS(m_browser.started, QStringList({opened}), 30000);
    clickTarget(m_left);
    ENGINE_WAIT_COMPARE_MS(m_browser.started, QStringList({opened, opened}), 30000);
    // A round trip through the page, so that anything else the clicks set
    // off has happened.
    QCOMPARE(evaluate(m_left->page(), QStringLiteral("document.title")).toString(),
             QStringLiteral("Open on click"));
    QCOMPARE(m_browser.started, QStringList({opened, opened}));
    QVERIFY(m_desktop.opened.isEmpty());
}

void TestHostilePages::shouldOpenOnlyWebAddressesFromLinks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<QString>("opened");

    const QString https = QStringLiteral("https://elsewhere.example/linked?page=1");
    const QString none;
    for (bool newWindow : {false, true}) {
        const char *where = newWindow ? "in a new window" : "in the page";
        QTest::addRow("ssh, %s", where)
            << QStringLiteral("ssh://player@games.valtrio.example/") << newWindow << none;
        QTest::addRow("mailto, %s", where)
            << QStringLiteral("mailto:temrick@valtrio.example") << newWindow << none;
        QTest::addRow("made-up scheme, %s", where)
            << QStringLiteral("qelhs-made-up:run?this") << newWindow << none;
    }
    QTest::newRow("https, in a new window") << https << true << https;
    QTest::newRow("https with a password, in a new window")
        << QStringLiteral("https://visitor:secret@elsewhere.example/linked?page=1") << true
        << https;
}

void TestHostilePages::shouldOpenOnlyWebAddressesFromLinks()
{
    QFETCH(QString, address);
    QFETCH(bool, newWindow);
    QFETCH(QString, opened);
    const QString page = HostilePages::linkPage(address, newWindow);
    QSignalSpy loaded(m_left.data(), &QWebEngineView::loadFinished);
    show("wbHS", page, QStringLiteral("Link"));
    if (QTest::currentTestFailed())
        return;
    ENGINE_WAIT_COMPARE_MS(loaded.size(), 1, 30000);
    // What the engine makes of the click: a new window asked for, or a
    // navigation of the page that fails.
    QObject probe;
    int newWindows = 0;
    connect(m_left->page(), &QWebEnginePage::newWindowRequested, &probe,
            [&newWindows](QWebEngineNewWindowRequest &) { ++newWindows; });
    loaded.clear();

    clickTarget(m_left);

    if (newWindow) {
        ENGINE_WAIT_COMPARE_MS(newWindows, 1, 30000);
    } else {
        ENGINE_WAIT_COMPARE_MS(loaded.size(), 1, 30000);
        QCOMPARE(loaded.first().first().toBool(), false);
    }
    // A round trip through the page, so that anything else the click set
    // off has happened.
    QCOMPARE(evaluate(m_left->page(), QStringLiteral("document.title")).toString(),
             QStringLiteral("Link"));
    QStringList expected;
    if (!opened.isEmpty())
        expected << opened;
    QCOMPARE(m_browser.started, expected);
    QVERIFY2(m_desktop.opened.isEmpty(), qPrintable(m_desktop.opened.value(0).toString()));
    QCOMPARE(m_left->url(), QUrl(siteAddress(page)));
}

void TestHostilePages::shouldKeepTheOtherViewsWorkingWhileAPageSpins()
{
    show("wbHS", HostilePages::busyLoopPath(), QStringLiteral("spinning"));
    if (QTest::currentTestFailed())
        return;
    ENGINE_WAIT_MS(!answers(m_left->page(), 500), "the page to stop answering", 30000);

    QSignalSpy rightLoaded(m_right.data(), &QWebEngineView::loadFinished);
    lookUpInRightPanel(QStringLiteral("Grimbold"));
    if (QTest::currentTestFailed())
        return;
    ENGINE_WAIT_COMPARE_MS(rightLoaded.size(), 1, 30000);
    QCOMPARE(rightLoaded.first().first().toBool(), true);
    QCOMPARE(textOf(m_right->page(), QStringLiteral("player")), QStringLiteral("Grimbold"));

    m_updateWindow->show();
    QWebEngineView *notes = engineViewIn(m_updateWindow->window(), "wb");
    QVERIFY(notes);
    QSignalSpy notesLoaded(notes, &QWebEngineView::loadFinished);
    ENGINE_WAIT_COMPARE_MS(notesLoaded.size(), 1, 30000);
    QCOMPARE(notesLoaded.first().first().toBool(), true);
    QCOMPARE(notes->title(), QStringLiteral("Update notes"));
    // All the while the left page spins.
    QVERIFY(!answers(m_left->page(), 200));
}

void TestHostilePages::shouldRecoverACrashedRendererInItsOwnViewOnly()
{
#if !defined(Q_OS_UNIX)
    QSKIP("The renderer is ended with a Unix signal");
#endif
    auto *left = m_lookupWindow->findChild<NameBox *>(QStringLiteral("txtUsername"));
    QTest::mouseClick(left, Qt::LeftButton);
    type(left, QStringLiteral("Ann Lee"));
    QTest::keyClick(left, Qt::Key_Return);
    lookUpInRightPanel(QStringLiteral("Grimbold"));
    if (QTest::currentTestFailed())
        return;
    ENGINE_WAIT_COMPARE_MS(textOf(m_left->page(), QStringLiteral("player")),
                           QStringLiteral("Ann Lee"), 30000);
    ENGINE_WAIT_COMPARE_MS(textOf(m_right->page(), QStringLiteral("player")),
                           QStringLiteral("Grimbold"), 30000);
    const qint64 rightRenderer = m_right->page()->renderProcessPid();
    QVERIFY(rightRenderer > 0);
    QVERIFY(m_left->page()->renderProcessPid() != rightRenderer);
    QSignalSpy leftEnded(m_left->page(), &QWebEnginePage::renderProcessTerminated);
    QSignalSpy rightEnded(m_right->page(), &QWebEnginePage::renderProcessTerminated);
    QSignalSpy rightLoads(m_right.data(), &QWebEngineView::loadStarted);
    const qsizetype requestsBefore = pageRequests().size();

    QVERIFY(killRenderer(m_left->page()));

    ENGINE_WAIT_COMPARE_MS(leftEnded.size(), 1, 30000);
    ENGINE_WAIT_COMPARE_MS(pageRequests().size(), requestsBefore + 1, 30000);
    ENGINE_WAIT_COMPARE_MS(textOf(m_left->page(), QStringLiteral("player")),
                           QStringLiteral("Ann Lee"), 30000);
    QCOMPARE(pageRequests().constLast(),
             ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Ann Lee")));
    QVERIFY(rightEnded.isEmpty());
    QVERIFY(rightLoads.isEmpty());
    QCOMPARE(m_right->page()->renderProcessPid(), rightRenderer);
    QCOMPARE(textOf(m_right->page(), QStringLiteral("player")), QStringLiteral("Grimbold"));
}

void TestHostilePages::shouldTellInTheViewThatThePageKeptStopping_data()
{
    QTest::addColumn<bool>("updateWindow");

    QTest::newRow("lookup window") << false;
    QTest::newRow("update window") << true;
}

void TestHostilePages::shouldTellInTheViewThatThePageKeptStopping()
{
#if !defined(Q_OS_UNIX)
    QSKIP("The renderer is ended with a Unix signal");
#endif
    QFETCH(bool, updateWindow);
    QWebEngineView *view = m_left;
    QString address = ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Zo\u00EB"));
    if (updateWindow) {
        m_updateWindow->show();
        view = engineViewIn(m_updateWindow->window(), "wb");
        address = ServerAddress::updateNotes(BuildConfig::serverHost());
    } else {
        host("wbHS")->navigate(address);
    }
    QVERIFY(view);
    ENGINE_WAIT_COMPARE_MS(view->url(), QUrl(address), 30000);
    QSignalSpy ended(view->page(), &QWebEnginePage::renderProcessTerminated);

    for (int crash = 1; crash <= 4; ++crash) {
        ENGINE_WAIT_COMPARE_MS(pageRequests().size(), crash, 30000);
        ENGINE_WAIT_MS(answers(view->page(), 1000), "the page to answer", 30000);
        QVERIFY(killRenderer(view->page()));
        ENGINE_WAIT_COMPARE_MS(ended.size(), crash, 30000);
    }

    ENGINE_WAIT_COMPARE_MS(view->title(), QStringLiteral("Page stopped"), 30000);
    ENGINE_WAIT_COMPARE_MS(
        evaluate(view->page(), QStringLiteral("document.body.innerText")).toString(),
        QStringLiteral("This page could not be shown\n\n"
                       "The page at %1 stopped working 4 times, and is not loaded again by "
                       "itself.")
            .arg(address),
        30000);
    QCOMPARE(pageRequests(), QStringList(4, address));
}

void TestHostilePages::shouldShowTheNextPageInAViewWhoseRendererStopped_data()
{
    QTest::addColumn<QString>("stuckHost");

    QTest::newRow("left panel") << QStringLiteral("wbHS");
    QTest::newRow("right panel") << QStringLiteral("wbc1");
    QTest::newRow("update window") << QStringLiteral("wb");
}

void TestHostilePages::shouldShowTheNextPageInAViewWhoseRendererStopped()
{
    QFETCH(QString, stuckHost);
    const bool left = stuckHost == QLatin1String("wbHS");
    // Another view shows a page of its own all the while.
    QWebEngineView *other = left ? m_right : m_left;
    const QString otherName = left ? QStringLiteral("Grimbold") : QStringLiteral("Ann Lee");
    if (left)
        lookUpInRightPanel(otherName);
    else
        lookUpInLeftPanel(otherName);
    if (QTest::currentTestFailed())
        return;
    ENGINE_WAIT_COMPARE_MS(textOf(other->page(), QStringLiteral("player")), otherName, 30000);
    QWebEnginePage *const otherPage = other->page();
    const qint64 otherRenderer = otherPage->renderProcessPid();

    WebViewHost *place = nullptr;
    if (stuckHost == QLatin1String("wb")) {
        m_updateWindow->show();
        QVERIFY(m_updateWindow->window());
        place = m_updateWindow->window()->findChild<WebViewHost *>(QStringLiteral("wb"));
    } else {
        place = host(qPrintable(stuckHost));
    }
    QVERIFY(place);
    auto *view = place->findChild<QWebEngineView *>();
    QVERIFY(view);
    place->navigate(siteAddress(HostilePages::busyLoopPath()));
    ENGINE_WAIT_COMPARE_MS(view->title(), QStringLiteral("spinning"), 30000);
    ENGINE_WAIT_MS(!answers(view->page(), 500), "the page to stop answering", 30000);
    const QPointer<QWebEnginePage> stuck = view->page();
    const qint64 stuckRenderer = stuck->renderProcessPid();
    QVERIFY(stuckRenderer > 0);
    QVERIFY(stuckRenderer != otherRenderer);
    QSignalSpy otherLoads(other, &QWebEngineView::loadStarted);
    m_site.clearRequests();

    QString address;
    if (stuckHost == QLatin1String("wb")) {
        address = ServerAddress::updateNotes(BuildConfig::serverHost());
        place->navigate(address);
        ENGINE_WAIT_COMPARE_MS(view->title(), QStringLiteral("Update notes"), 30000);
    } else {
        const QString name = QStringLiteral("Zo\u00EB");
        address = ServerAddress::lookup(BuildConfig::serverHost(), name);
        if (left)
            lookUpInLeftPanel(name);
        else
            lookUpInRightPanel(name);
        if (QTest::currentTestFailed())
            return;
        ENGINE_WAIT_COMPARE_MS(textOf(view->page(), QStringLiteral("player")), name, 30000);
    }

    // In a page of its own, with a renderer of its own; the stuck one is
    // ended. A fresh page may tell its title before its address (Qt 6.8).
    ENGINE_WAIT_COMPARE_MS(view->url(), QUrl(address), 5000);
    QVERIFY(view->page() != stuck);
    ENGINE_WAIT_MS(!stuck, "the stuck page to go", 30000);
    ENGINE_WAIT_MS(!processRuns(stuckRenderer), "the stuck page's renderer to end", 30000);
    QVERIFY(answers(view->page(), 5000));
    QVERIFY(view->page()->renderProcessPid() != stuckRenderer);
    QCOMPARE(stuckNoticeIn(view), QString());
    for (const QString &request : pageRequests())
        QCOMPARE(request, address);
    // The other view is left as it was.
    QCOMPARE(other->page(), otherPage);
    QCOMPARE(otherPage->renderProcessPid(), otherRenderer);
    QVERIFY(otherLoads.isEmpty());
    QCOMPARE(textOf(otherPage, QStringLiteral("player")), otherName);
}

void TestHostilePages::shouldSayInTheViewThatItsPageStoppedWhileLeftAlone()
{
    // The program's own watchdog, not one with short times of the test's:
    // a page left alone is asked every 10 s and has 3 s to answer, so its
    // view says that it stopped within 13 s of the page's coming (a second
    // more where the question waits for the program's other wake-ups), and
    // a busy machine may take some seconds longer.
    constexpr int watchdogMs = 10000 + 1000 + 3000;
    constexpr int marginMs = 10000;
    QElapsedTimer sinceCome;
    show("wbHS", HostilePages::busyLoopPath(), QStringLiteral("spinning"));
    sinceCome.start();
    if (QTest::currentTestFailed())
        return;
    ENGINE_WAIT_MS(!answers(m_left->page(), 500), "the page to stop answering", 30000);

    const qint64 leftMs = watchdogMs + marginMs - sinceCome.elapsed();
    QELHS_WAIT(!stuckNoticeIn(m_left).isEmpty(), leftMs,
               QStringLiteral("the line that the page stopped, which the watchdog shows within "
                              "%1 ms of the page's coming; waited %2 ms since then")
                   .arg(watchdogMs)
                   .arg(sinceCome.elapsed()));
    QCOMPARE(stuckNoticeIn(m_left),
             QStringLiteral(
                 "This page has stopped responding. The next page asked for here opens afresh."));
    QCOMPARE(stuckNoticeIn(m_right), QString());

    // The next lookup goes to a fresh page at once.
    m_site.clearRequests();
    lookUpInLeftPanel(QStringLiteral("Ann Lee"));
    if (QTest::currentTestFailed())
        return;
    ENGINE_WAIT_COMPARE_MS(textOf(m_left->page(), QStringLiteral("player")),
                           QStringLiteral("Ann Lee"), 30000);
    QCOMPARE(stuckNoticeIn(m_left), QString());
    QCOMPARE(pageRequests(), QStringList{ServerAddress::lookup(BuildConfig::serverHost(),
                                                               QStringLiteral("Ann Lee"))});
}

void TestHostilePages::shouldDownloadOnceFromAStuckUpdateWindow()
{
    m_updateWindow->show();
    frmUpdate *window = m_updateWindow->window();
    QVERIFY(window);
    QWebEngineView *view = engineViewIn(window, "wb");
    QVERIFY(view);
    ENGINE_WAIT_COMPARE_MS(view->title(), QStringLiteral("Update notes"), 30000);
    window->findChild<WebViewHost *>(QStringLiteral("wb"))
        ->navigate(siteAddress(HostilePages::busyLoopPath()));
    ENGINE_WAIT_COMPARE_MS(view->title(), QStringLiteral("spinning"), 30000);
    ENGINE_WAIT_MS(!answers(view->page(), 500), "the page to stop answering", 30000);
    m_site.clearRequests();

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdUpdate")),
                      Qt::LeftButton);

    // The download needs no renderer; it is offered once, and the view, not
    // sent to a page, says that its page stopped.
    ENGINE_WAIT_COMPARE_MS(m_saveDialog.suggested.size(), 1, 30000);
    ENGINE_WAIT_MS(!stuckNoticeIn(view).isEmpty(), "the line that the page stopped", 30000);
    QCOMPARE(m_saveDialog.suggested.size(), 1);
    QCOMPARE(pageRequests(), QStringList{ServerAddress::download(BuildConfig::serverHost())});
    auto *refused = view->findChild<QLabel *>(QStringLiteral("refusedDownload"));
    QVERIFY(!refused || !refused->isVisible());
}

void TestHostilePages::shouldOfferADownloadClickedOnTheFreshPageOfAStuckView()
{
    host("wbHS")->navigate(siteAddress(HostilePages::busyLoopPath()));
    ENGINE_WAIT_COMPARE_MS(m_left->title(), QStringLiteral("spinning"), 30000);
    ENGINE_WAIT_MS(!answers(m_left->page(), 500), "the page to stop answering", 30000);
    const QPointer<QWebEnginePage> stuck = m_left->page();

    // The next page comes in a fresh one, which the downloads watch as they
    // did the first: a click on its download link is the user's asking.
    host("wbHS")->navigate(
        siteAddress(SampleSite::unaskedDownloadPath() + QStringLiteral("?how=link")));
    ENGINE_WAIT_COMPARE_MS(m_left->title(), QStringLiteral("Unasked download"), 30000);
    QVERIFY(m_left->page() != stuck);
    clickTarget(m_left);
    if (QTest::currentTestFailed())
        return;

    ENGINE_WAIT_COMPARE_MS(m_saveDialog.suggested.size(), 1, 30000);
    QVERIFY(!refusalLineIn(m_left));
}

void TestHostilePages::shouldLetASlowPageLoadInItsOwnRenderer()
{
    // A long table that the server sends over several seconds.
    m_site.setThrottle(4096, 500);
    const QPointer<QWebEnginePage> page = m_left->page();
    QSignalSpy renderers(page.data(), &QWebEnginePage::renderProcessPidChanged);
    QElapsedTimer loading;
    loading.start();

    host("wbHS")->navigate(siteAddress(HostilePages::longTablePath()));

    ENGINE_WAIT_COMPARE_MS(m_left->title(), QStringLiteral("table loaded"), 90000);
    QVERIFY2(loading.elapsed() > 6000, "the table came too quickly to tell");
    QCOMPARE(m_left->page(), page.data());
    QVERIFY(renderers.size() <= 1);
    QCOMPARE(
        evaluate(page, QStringLiteral("document.getElementById('scores').rows.length")).toInt(),
        2000);
    QCOMPARE(stuckNoticeIn(m_left), QString());
    QCOMPARE(pageRequests(), QStringList{siteAddress(HostilePages::longTablePath())});
}

void TestHostilePages::shouldShowBothNoticesWholeOneUnderTheOther()
{
    const QString stuckText =
        QStringLiteral("This page has stopped responding. The next page asked for here opens "
                       "afresh.");
    const QString refusedText =
        QStringLiteral("A download that this page started by itself was refused.");
    host("wbHS")->navigate(siteAddress(HostilePages::downloadThenSpinPath()));
    ENGINE_WAIT(refusalLineIn(m_left), "the line that a download was refused");
    // The watchdog asks a page left alone every 10 s, and waits 3 s for it.
    ENGINE_WAIT_MS(!stuckNoticeIn(m_left).isEmpty(), "the line that the page stopped", 30000);

    auto *stuck = m_left->findChild<QLabel *>(QStringLiteral("stuckNotice"));
    QLabel *refused = refusalLineIn(m_left);
    QVERIFY(stuck && refused);
    QCOMPARE(stuck->text(), stuckText);
    QCOMPARE(refused->text(), refusedText);
    const QRect stuckArea(stuck->mapTo(m_left, QPoint(0, 0)), stuck->size());
    const QRect refusedArea(refused->mapTo(m_left, QPoint(0, 0)), refused->size());
    // The stopped page's line on top, the refused download's under it, each
    // as wide as the view and as tall as its text broken at that width.
    QCOMPARE(stuckArea.top(), 0);
    QVERIFY2(refusedArea.top() >= stuckArea.bottom() + 1,
             qPrintable(QStringLiteral("one line at %1, %2 high; the other at %3")
                            .arg(stuckArea.top())
                            .arg(stuckArea.height())
                            .arg(refusedArea.top())));
    for (QLabel *line : {stuck, refused}) {
        const QRect area(line->mapTo(m_left, QPoint(0, 0)), line->size());
        QCOMPARE(area.left(), 0);
        QCOMPARE(area.width(), m_left->width());
        QVERIFY2(line->height() >= line->heightForWidth(m_left->width()),
                 qPrintable(line->objectName()));
        // Nothing of the page's lies over it.
        QCOMPARE(m_left->childAt(area.center()), line);
    }
    // The lookup panel is narrower than the stopped page's line on one row at
    // the usual font sizes; where it fits, the rule above still holds.
    if (stuck->fontMetrics().horizontalAdvance(stuckText) > m_left->width())
        QVERIFY(stuck->height() >= 2 * stuck->fontMetrics().height());

    // A lookup takes both away.
    lookUpInLeftPanel(QStringLiteral("Ann Lee"));
    ENGINE_WAIT_COMPARE(textOf(m_left->page(), QStringLiteral("player")),
                        QStringLiteral("Ann Lee"));
    QVERIFY(!stuck->isVisible());
    QVERIFY(!refused->isVisible());
    QVERIFY(!m_left->findChild<QWidget *>(QStringLiteral("noticeBar"))->isVisible());
}

void TestHostilePages::shouldNotCountInputOnANoticeAsThePages_data()
{
    QTest::addColumn<QString>("input");

    QTest::newRow("click") << QStringLiteral("click");
    QTest::newRow("double click") << QStringLiteral("double click");
    QTest::newRow("right click") << QStringLiteral("right click");
    QTest::newRow("key") << QStringLiteral("key");
}

void TestHostilePages::shouldNotCountInputOnANoticeAsThePages()
{
    QFETCH(QString, input);
    // A page whose frame of its own site downloads when the page's script
    // says so.
    host("wbHS")->navigate(siteAddress(HostilePages::framedDownloadsPath(siteAddress(QString()))));
    ENGINE_WAIT_COMPARE(m_left->title(), QStringLiteral("frame ready"));
    evaluate(m_left->page(), QStringLiteral("download(); 1"));
    ENGINE_WAIT(refusalLineIn(m_left), "the line that a download was refused");
    QLabel *notice = refusalLineIn(m_left);

    const QPoint middle = notice->rect().center();
    if (input == QLatin1String("click"))
        QTest::mouseClick(notice, Qt::LeftButton, {}, middle);
    else if (input == QLatin1String("double click"))
        QTest::mouseDClick(notice, Qt::LeftButton, {}, middle);
    else if (input == QLatin1String("right click"))
        QTest::mouseClick(notice, Qt::RightButton, {}, middle);
    else
        QTest::keyClick(notice, Qt::Key_Return);
    countHandledDownloads();
    evaluate(m_left->page(), QStringLiteral("download(); 1"));

    ENGINE_WAIT(m_handledDownloads >= 1, "the download that the page started after the input");
    // Input counts for two seconds; a download that took longer tells nothing.
    QVERIFY2(m_firstHandledMs < 2000, "the page's download came too late to tell");
    QCOMPARE(m_saveDialog.suggested, QStringList());
    QVERIFY(downloadWindows().isEmpty());
    QVERIFY(refusalLineIn(m_left));

    // A click on the page itself counts, in this very view.
    clickTarget(m_left);
    evaluate(m_left->page(), QStringLiteral("download(); 1"));
    ENGINE_WAIT(m_saveDialog.suggested.size() == 1,
                "the save dialog for a download after a click on the page");
}

void TestHostilePages::shouldLetOnlyThePagesOwnSiteDownloadAfterAClick_data()
{
    QTest::addColumn<QString>("frameOrigin");
    QTest::addColumn<bool>("offered");

    QTest::newRow("frame of another site")
        << QStringLiteral("http://elsewhere.example:81") << false;
    QTest::newRow("frame of the page's own site") << siteAddress(QString()) << true;
}

void TestHostilePages::shouldLetOnlyThePagesOwnSiteDownloadAfterAClick()
{
    QFETCH(QString, frameOrigin);
    QFETCH(bool, offered);
    host("wbHS")->navigate(siteAddress(HostilePages::framedDownloadsPath(frameOrigin)));
    ENGINE_WAIT_COMPARE(m_left->title(), QStringLiteral("frame ready"));
    // Refused while nobody clicked.
    evaluate(m_left->page(), QStringLiteral("download(); 1"));
    ENGINE_WAIT(refusalLineIn(m_left), "the line that a download was refused");
    QVERIFY(m_saveDialog.suggested.isEmpty());

    // On the page, outside the frame; the frame's next download comes at once.
    clickTarget(m_left);
    countHandledDownloads();
    evaluate(m_left->page(), QStringLiteral("download(); 1"));

    ENGINE_WAIT(m_handledDownloads >= 1, "the download that the frame started after the click");
    QVERIFY2(m_firstHandledMs < 2000, "the frame's download came too late to tell");
    QCOMPARE(m_saveDialog.suggested.size(), offered ? 1 : 0);
}

void TestHostilePages::shouldLetAPageWriteTheClipboardOnlyAfterTheUsersClick_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("click");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("written");

    // In the page and in a blank frame it makes; the engine lets neither
    // write without the user's click or key in the page, as browsers do. The
    // asynchronous clipboard is there only for pages over https.
    QTest::newRow("by itself") << HostilePages::copyByItselfPath() << false
                               << QStringLiteral("false none") << false;
    // A page's copy button works as in a browser.
    QTest::newRow("after the user's click")
        << HostilePages::copyOnClickPath() << true << QStringLiteral("true none") << true;
}

void TestHostilePages::shouldLetAPageWriteTheClipboardOnlyAfterTheUsersClick()
{
    QFETCH(QString, path);
    QFETCH(bool, click);
    QFETCH(QString, result);
    QFETCH(bool, written);
    const QString own = QStringLiteral("The user's own text");
    QGuiApplication::clipboard()->setText(own);
    host("wbHS")->navigate(siteAddress(path));
    if (click) {
        ENGINE_WAIT_COMPARE(m_left->title(), QStringLiteral("Copy on click"));
        clickTarget(m_left);
    }

    ENGINE_WAIT_COMPARE(m_left->title(), QStringLiteral("copy tried"));
    QCOMPARE(evaluate(m_left->page(), QStringLiteral("document.body.dataset.result")).toString(),
             result);
    // A round trip through the page, so that whatever it wrote has arrived.
    evaluate(m_left->page(), QStringLiteral("1"));
    if (written)
        ENGINE_WAIT_COMPARE(QGuiApplication::clipboard()->text(), HostilePages::copiedText());
    else
        QCOMPARE(QGuiApplication::clipboard()->text(), own);
}

void TestHostilePages::shouldLetAPageReplaceItsClipboardCallsAndCopyOnClick()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Before"));
    host("wbHS")->navigate(siteAddress(HostilePages::replaceClipboardCallsPath()));
    // Its script ran to the end in strict mode, and was told that copying
    // works.
    ENGINE_WAIT_COMPARE(m_left->title(), QStringLiteral("replaced"));

    clickTarget(m_left);

    ENGINE_WAIT_COMPARE(m_left->title(), QStringLiteral("copied true"));
    ENGINE_WAIT_COMPARE(QGuiApplication::clipboard()->text(), HostilePages::copiedText());
}

void TestHostilePages::shouldCopyWhatTheUserSelectedAndCopied()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Before"));
    lookUpInLeftPanel(QStringLiteral("Ann Lee"));
    if (QTest::currentTestFailed())
        return;
    ENGINE_WAIT_COMPARE_MS(textOf(m_left->page(), QStringLiteral("player")),
                           QStringLiteral("Ann Lee"), 30000);
    // The player's name selected, as a drag over it would.
    evaluate(m_left->page(), QStringLiteral("var range = document.createRange();"
                                            "range.selectNodeContents("
                                            "document.getElementById('player'));"
                                            "getSelection().removeAllRanges();"
                                            "getSelection().addRange(range); 1"));
    ENGINE_WAIT_MS(m_left->focusProxy(), "the view's page to take input", 30000);
    QWidget *input = m_left->focusProxy();
    input->setFocus();
    ENGINE_WAIT_MS(input->hasFocus(), "the page to have the focus", 10000);

    QTest::keyClick(input, Qt::Key_C, Qt::ControlModifier);

    ENGINE_WAIT_COMPARE_MS(QGuiApplication::clipboard()->text(), QStringLiteral("Ann Lee"), 30000);
}

void TestHostilePages::shouldKeepFilesDroppedOnAViewFromThePage()
{
    show("wbHS", HostilePages::dropUploadPath(), QStringLiteral("drop here"));
    if (QTest::currentTestFailed())
        return;
    // The page sends on what reaches it.
    evaluate(m_left->page(),
             QStringLiteral("var data = new DataTransfer();"
                            "data.items.add(new File(['probe'], 'probe.txt'));"
                            "dispatchEvent(new DragEvent('drop', {dataTransfer: data, "
                            "cancelable: true})); 1"));
    const QString probe =
        siteAddress(HostilePages::uploadPath() + QStringLiteral("?name=probe.txt&text=probe"));
    ENGINE_WAIT_MS(pageRequests().contains(probe), "the page's probe request", 30000);
    evaluate(m_left->page(), QStringLiteral("document.title = 'drop here'"));
    ENGINE_WAIT_COMPARE_MS(m_left->title(), QStringLiteral("drop here"), 30000);
    m_site.clearRequests();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("secret.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("The user's secret");
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    ENGINE_WAIT_MS(m_left->focusProxy(), "the view's page to take input", 30000);

    // Where the window system's drop goes: the widget under the pointer, or
    // the first of its parents that takes drops.
    const QPoint middle = m_left->rect().center();
    QWidget *window = m_left->window();
    QWidget *target = window->childAt(m_left->mapTo(window, middle));
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    QList<QWidget *> widgets{m_left.data()};
    widgets << m_left->findChildren<QWidget *>();
    if (target && !widgets.contains(target))
        widgets << target;
    for (QWidget *widget : std::as_const(widgets)) {
        const QPoint at = widget->mapFrom(m_left, middle);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
    }

    QCOMPARE(evaluate(m_left->page(), QStringLiteral("document.title")).toString(),
             QStringLiteral("drop here"));
    // A drop the page makes itself now, whose upload comes after anything
    // the drops above set off.
    evaluate(m_left->page(),
             QStringLiteral("var data = new DataTransfer();"
                            "data.items.add(new File(['after'], 'after.txt'));"
                            "dispatchEvent(new DragEvent('drop', {dataTransfer: data, "
                            "cancelable: true})); 1"));
    ENGINE_WAIT_MS(pageRequests().contains(siteAddress(
                       HostilePages::uploadPath() + QStringLiteral("?name=after.txt&text=after"))),
                   "the upload of the drop that the page made itself", 30000);
    QCOMPARE(pageRequests().size(), 1);
    // Nothing in the view takes a drop there.
    QVERIFY2(!target || (target != m_left && !m_left->isAncestorOf(target)),
             target ? target->metaObject()->className() : "");
}

void TestHostilePages::shouldLeaveAPageThatAsksToStay()
{
    show("wbHS", HostilePages::beforeUnloadPath(), QStringLiteral("stay"));
    if (QTest::currentTestFailed())
        return;
    // The engine asks the user only about a page the user has used.
    clickTarget(m_left);
    ENGINE_WAIT_COMPARE_MS(m_left->title(), QStringLiteral("clicked"), 30000);
    m_site.clearRequests();

    auto *box = m_lookupWindow->findChild<NameBox *>(QStringLiteral("txtUsername"));
    box->clear();
    QTest::mouseClick(box, Qt::LeftButton);
    type(box, QStringLiteral("Grimbold"));
    QTest::keyClick(box, Qt::Key_Return);

    const QString address =
        ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Grimbold"));
    QELHS_COMPARE_WHEN_COMPLETE(pageRequests(), QStringList{address});
    ENGINE_WAIT_COMPARE_MS(textOf(m_left->page(), QStringLiteral("player")),
                           QStringLiteral("Grimbold"), 30000);
    QCOMPARE(m_left->url(), QUrl(address));
}

void TestHostilePages::shouldCloseTheUpdateWindowOverAPageThatAsksToStay()
{
    m_updateWindow->show();
    QPointer<frmUpdate> window = m_updateWindow->window();
    QVERIFY(window);
    QWebEngineView *view = engineViewIn(window, "wb");
    ENGINE_WAIT_COMPARE_MS(view->title(), QStringLiteral("Update notes"), 30000);
    window->findChild<WebViewHost *>(QStringLiteral("wb"))
        ->navigate(siteAddress(HostilePages::beforeUnloadPath()));
    ENGINE_WAIT_COMPARE_MS(view->title(), QStringLiteral("stay"), 30000);
    clickTarget(view);
    ENGINE_WAIT_COMPARE_MS(view->title(), QStringLiteral("clicked"), 30000);

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdClose")), Qt::LeftButton);

    ENGINE_WAIT_MS(!window, "the update window to close", 30000);
}

void TestHostilePages::shouldShowTheAnswerToALoginAtOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("answer");

    QTest::newRow("server's login, 401")
        << HostilePages::loginPath() << QStringLiteral("Login needed");
    QTest::newRow("proxy's login, 407")
        << HostilePages::proxyLoginPath() << QStringLiteral("Proxy login needed");
}

void TestHostilePages::shouldShowTheAnswerToALoginAtOnce()
{
    QFETCH(QString, path);
    QFETCH(QString, answer);
    const QString address = siteAddress(path);
    QSignalSpy loaded(m_left.data(), &QWebEngineView::loadFinished);

    host("wbHS")->navigate(address);

    // The program logs in nowhere: the answer shows as it came, after its one
    // request, and no login is tried.
    ENGINE_WAIT(!loaded.isEmpty(), "the page to load");
    QCOMPARE(evaluate(m_left->page(), QStringLiteral("document.body.innerText")).toString(),
             answer);
    QCOMPARE(pageRequests(), QStringList{address});
}

void TestHostilePages::shouldKeepItsWindowTitleWhileAPageRetitlesItself()
{
    show("wbHS", HostilePages::retitlingPath(400), QStringLiteral("title 400"));

    QCOMPARE(m_lookupWindow->windowTitle(), AboutProgram::lookupWindowTitle());
}

void TestHostilePages::shouldLookUpAPastedNameWhole_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("length");

    QTest::newRow("100,000 characters") << QStringLiteral("Ann Lee Zo\u00EB & ") << 100000;
    QTest::newRow("a million letters") << QStringLiteral("a") << 1000000;
}

void TestHostilePages::shouldLookUpAPastedNameWhole()
{
    QFETCH(QString, pattern);
    QFETCH(int, length);
    const QString name = pattern.repeated(length / pattern.size() + 1).left(length);
    QGuiApplication::clipboard()->setText(name);
    auto *box = m_lookupWindow->findChild<NameBox *>(QStringLiteral("txtUsername"));

    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text().size(), length);
    QCOMPARE(box->text(), name);
    QTest::keyClick(box, Qt::Key_Return);

    const QString address = ServerAddress::lookup(BuildConfig::serverHost(), name);
    QELHS_COMPARE_WHEN_COMPLETE(pageRequests(), QStringList{address});
    ENGINE_WAIT_COMPARE_MS(textOf(m_left->page(), QStringLiteral("message")),
                           QStringLiteral("No player named \"%1\" was found.").arg(name), 30000);
}

void TestHostilePages::shouldSaySoWhenANameMakesTheAddressTooLong()
{
    // Each euro sign takes nine characters in the address.
    const QString name(300000, QChar(0x20AC));
    const QString address = ServerAddress::lookup(BuildConfig::serverHost(), name);
    const qsizetype length = QUrl(address).toEncoded().size();
    QVERIFY(length > 2 * 1024 * 1024);
    QGuiApplication::clipboard()->setText(name);
    auto *box = m_lookupWindow->findChild<NameBox *>(QStringLiteral("txtUsername"));

    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), name);
    QTest::keyClick(box, Qt::Key_Return);

    ENGINE_WAIT_COMPARE_MS(m_left->title(), QStringLiteral("Address too long"), 30000);
    const QLocale locale;
    QCOMPARE(evaluate(m_left->page(), QStringLiteral("document.body.innerText")).toString(),
             QStringLiteral("This page could not be shown\n\n"
                            "Its address is %1 characters long; the web view loads addresses of "
                            "up to %2 characters.")
                 .arg(locale.toString(length), locale.toString(2 * 1024 * 1024)));
    QVERIFY(pageRequests().isEmpty());
}

// The alert, confirm and prompt loops and how the program is left, run in a
// child process that reports each step; see runChild().
void TestHostilePages::shouldEndWhateverDialogsAPageOpens_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("lines");

    for (const char *kind : {"alert", "confirm", "prompt"}) {
        QTest::addRow("%s loop, File > Exit", kind)
            << QString::fromLatin1(kind) << QStringLiteral("exit")
            << QStringList{QStringLiteral("looping"), QStringLiteral("chose exit"),
                           QStringLiteral("ended 0")};
    }
    QTest::newRow("alert loop, close box")
        << QStringLiteral("alert") << QStringLiteral("close")
        << QStringList{QStringLiteral("looping"), QStringLiteral("closed lookup"),
                       QStringLiteral("ended 0")};
}

void TestHostilePages::shouldEndWhateverDialogsAPageOpens()
{
    QFETCH(QString, kind);
    QFETCH(QString, ending);
    QFETCH(QStringList, lines);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), kind, ending});
    QVERIFY(child.waitForStarted());
    const bool ended = child.waitForFinished(60000);
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end; it said: ") +
                               said.join(QLatin1String(", "))));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(said, lines);
}

void TestHostilePages::shouldAnswerAPagesQuestionsAsDeclined_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");

    QTest::newRow("confirm") << QStringLiteral("confirm") << QStringLiteral("answered false");
    QTest::newRow("prompt") << QStringLiteral("prompt") << QStringLiteral("answered null");
}

void TestHostilePages::shouldAnswerAPagesQuestionsAsDeclined()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    host("wbHS")->navigate(siteAddress(HostilePages::dialogAnswerPath(kind)));
    ENGINE_WAIT(m_left->title().startsWith(QLatin1String("answered ")),
                "the page's answer in its title");
    QCOMPARE(m_left->title(), title);
}

namespace {

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The program on the real engine, fed by a sample site of its own: once the
// lookup window is up, the left panel shows a page that opens dialogs of the
// kind in an endless loop, and as soon as it has opened the first, the
// program is left the way ending says.
int runChild(const QString &kind, const QString &ending)
{
    SampleSite site;
    if (!site.listen())
        return 2;
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), site.port()));
    FakePlatform fakes;
    RecordingSaveDialog saveDialog;
    WebEnginePluginLoader engine(
        QStringList{QStringLiteral(QELHS_PLUGIN_DIR)},
        WebViewServices{fakes.browser, fakes.messages, saveDialog, fakes.errors});
    const Platform platform{engine, fakes.messages, fakes.browser, fakes.errors};

    QTimer poll;
    bool sent = false;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *lookup = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("frmQelHS") && widget->isVisible())
                lookup = widget;
        }
        auto *place = lookup ? lookup->findChild<WebViewHost *>(QStringLiteral("wbHS")) : nullptr;
        auto *view = place ? place->findChild<QWebEngineView *>() : nullptr;
        if (!view)
            return;
        if (!sent) {
            sent = true;
            place->navigate(siteAddress(HostilePages::dialogLoopPath(kind)));
            return;
        }
        if (!view->title().startsWith(QLatin1String("dialog ")))
            return;
        poll.stop();
        // An application-modal dialog would keep the user from the menu and
        // the close box.
        QWidget *modal = QApplication::activeModalWidget();
        say(modal && modal->windowModality() == Qt::ApplicationModal ? "blocked" : "looping");
        if (ending == QLatin1String("exit")) {
            lookup->findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
            say("chose exit");
        } else {
            lookup->close();
            say("closed lookup");
        }
    });
    poll.start(10);
    const int status = Application::run(platform);
    std::printf("ended %d\n", status);
    std::fflush(stdout);
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareTestProcess();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        Application::setIdentity();
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    TestHostilePages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostilepages.moc"
