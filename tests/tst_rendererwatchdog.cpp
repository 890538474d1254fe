// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The renderer watchdog on pages of the real engine, with short times, fed
// by the sample site: a renderer that stops while its page loads, one that
// stops once its page has come, one that answers again after a while, a page
// that runs a long script while it loads or just after, and the processor
// time that decides whether a page left alone is asked at all.

#include "enginewait.h"
#include "hostilepages.h"
#include "rendererwatchdog.h"
#include "samplesite.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>

class TestRendererWatchdog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldTellWhenTheRendererStopsAnswering_data();
    void shouldTellWhenTheRendererStopsAnswering();
    void shouldNotWatchBeforeTheFirstRequest();
    void shouldLetAPageRunItsScriptsWhileItLoads();
    void shouldLeaveAPageThatHasJustComeToTheIdlePace();
    void shouldAskAPageLeftAloneOnlyWhenItsRendererRuns_data();
    void shouldAskAPageLeftAloneOnlyWhenItsRendererRuns();

private:
    QString address(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_site.port()).arg(path);
    }

    SampleSite m_site;
};

namespace {

// Shows page, as the watchdog leaves a page out of sight alone once it has
// come.
bool show(QWebEngineView *view, QWebEnginePage *page)
{
    view->setPage(page);
    view->resize(300, 200);
    view->show();
    return QTest::qWaitForWindowExposed(view);
}

// Short enough for a test, long enough for a busy machine's renderer. The
// pace for a page left alone keeps to whole seconds, as the program's does.
RendererWatchdog::Timing shortTiming()
{
    RendererWatchdog::Timing timing;
    timing.answerMs = 1000;
    timing.pendingMs = 100;
    timing.idleMs = 1000;
    timing.loadingMs = 4000;
    return timing;
}

// How long the engine may take over a page on a busy machine; it does not
// depend on the watchdog.
constexpr int engineMs = 20000;

// How long the watchdog may take to tell of a renderer that stopped: the
// longest it waits for an answer and a few seconds more. A watchdog that
// never tells fails the test in that time.
int verdictMs(const RendererWatchdog::Timing &timing)
{
    return timing.idleMs + timing.answerMs + timing.loadingMs + 3000;
}

// Whether page's renderer runs a script within ms.
bool answers(QWebEnginePage *page, int ms)
{
    auto answered = std::make_shared<bool>(false);
    page->runJavaScript(QStringLiteral("1"), [answered](const QVariant &) { *answered = true; });
    return QTest::qWaitFor([&] { return *answered; }, ms);
}

// A page of profile, shown in a view of its own before a watchdog takes it
// on, and what the watchdog tells about it.
struct WatchedPage
{
    explicit WatchedPage(QWebEngineProfile *profile,
                         RendererWatchdog::Timing watchTiming = shortTiming(),
                         RendererWatchdog::ProcessorTime processorTime = {})
        : page(profile)
        , shown(show(&view, &page))
        , timing(watchTiming)
        , watchdog(&page, watchTiming, std::move(processorTime))
    {
    }

    QWebEnginePage page;
    QWebEngineView view;
    const bool shown;
    const RendererWatchdog::Timing timing;
    RendererWatchdog watchdog;
    QSignalSpy stopped{&watchdog, &RendererWatchdog::stopped};
    QSignalSpy answering{&watchdog, &RendererWatchdog::answering};
    QSignalSpy loaded{&page, &QWebEnginePage::loadFinished};
};

} // namespace

void TestRendererWatchdog::initTestCase()
{
    QVERIFY(m_site.listen());
}

void TestRendererWatchdog::shouldTellWhenTheRendererStopsAnswering_data()
{
    QTest::addColumn<QString>("path");
    // The page's title once it has started to run.
    QTest::addColumn<QString>("title");
    // Whether the page was still on its way when the renderer stopped.
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("answersAgain");

    QTest::newRow("spins while it loads")
        << HostilePages::spinWhileLoadingPath() << "Spinning" << true << false;
    QTest::newRow("spins once loaded")
        << HostilePages::busyLoopPath() << "spinning" << false << false;
    QTest::newRow("busy for a while once loaded")
        << HostilePages::busySpellPath() << "Busy spell" << false << true;
}

void TestRendererWatchdog::shouldTellWhenTheRendererStopsAnswering()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(bool, pending);
    QFETCH(bool, answersAgain);
    QWebEngineProfile profile;
    WatchedPage watched(&profile);
    QVERIFY(watched.shown);
    QWebEnginePage &page = watched.page;
    RendererWatchdog &watchdog = watched.watchdog;
    QSignalSpy &stopped = watched.stopped;
    QSignalSpy &answering = watched.answering;

    page.load(QUrl(address(path)));
    watchdog.watchNavigation();

    QTRY_COMPARE_WITH_TIMEOUT(page.title(), title, engineMs);
    QVERIFY2(QTest::qWaitFor([&] { return !stopped.isEmpty(); }, verdictMs(watched.timing)),
             "the watchdog never told that the renderer stopped");
    QCOMPARE(stopped.first().first().toBool(), pending);
    QVERIFY(watchdog.isStuck());
    if (answersAgain) {
        QVERIFY2(QTest::qWaitFor([&] { return !answering.isEmpty(); }, verdictMs(watched.timing)),
                 "the watchdog never told that the renderer answered again");
        QVERIFY(!watchdog.isStuck());
        QTRY_COMPARE_WITH_TIMEOUT(page.title(), QStringLiteral("rested"), engineMs);
    } else {
        QVERIFY(answering.isEmpty());
    }
    QCOMPARE(stopped.size(), 1);
}

void TestRendererWatchdog::shouldNotWatchBeforeTheFirstRequest()
{
    QWebEngineProfile profile;
    WatchedPage first(&profile);
    QVERIFY(first.shown);

    // Loaded past the watchdog, as the views load their first blank page.
    first.page.load(QUrl(address(HostilePages::busyLoopPath())));
    QTRY_COMPARE_WITH_TIMEOUT(first.page.title(), QStringLiteral("spinning"), engineMs);
    // A second page asked for through the watchdog is watched; only it
    // reports, so the first was not.
    WatchedPage second(&profile);
    QVERIFY(second.shown);
    second.page.load(QUrl(address(HostilePages::busyLoopPath())));
    second.watchdog.watchNavigation();
    QTRY_COMPARE_WITH_TIMEOUT(second.page.title(), QStringLiteral("spinning"), engineMs);
    QVERIFY2(QTest::qWaitFor([&] { return !second.stopped.isEmpty(); }, verdictMs(second.timing)),
             "the watchdog of the page asked for never told that it stopped");
    QVERIFY(first.stopped.isEmpty());
    QVERIFY(!first.watchdog.isStuck());
}

void TestRendererWatchdog::shouldLetAPageRunItsScriptsWhileItLoads()
{
    QWebEngineProfile profile;
    WatchedPage watched(&profile);
    QVERIFY(watched.shown);
    // Longer than the renderer has to answer a question, well within what a
    // page whose load is moving is given.
    const int scriptMs = watched.timing.answerMs * 2;
    QVERIFY(scriptMs + 1500 < watched.timing.loadingMs);
    QElapsedTimer loading;
    loading.start();

    watched.page.load(QUrl(address(HostilePages::longScriptWhileLoadingPath(scriptMs))));
    watched.watchdog.watchNavigation();

    QTRY_COMPARE_WITH_TIMEOUT(watched.page.title(), QStringLiteral("ran"), engineMs);
    QVERIFY2(loading.elapsed() >= scriptMs, "the page's script did not run as long as asked");
    QTRY_VERIFY_WITH_TIMEOUT(!watched.loaded.isEmpty(), engineMs);
    QVERIFY2(watched.stopped.isEmpty(),
             "a page running its script as it loads was taken for stuck");
    QVERIFY(!watched.watchdog.isStuck());
}

void TestRendererWatchdog::shouldLeaveAPageThatHasJustComeToTheIdlePace()
{
    // Once the page has come, the next question comes at the pace for a page
    // left alone, after the long script the page runs just then; a question
    // at the loading pace would land in the script and go unanswered. The
    // renderer is taken to run all the time, so that only the pace decides.
    RendererWatchdog::Timing timing = shortTiming();
    timing.pendingMs = 1000;
    timing.idleMs = 5000;
    const int scriptMs = 3000;
    QVERIFY(scriptMs >= timing.pendingMs + timing.answerMs + 500);
    QVERIFY(scriptMs + 1500 < timing.idleMs);
    QElapsedTimer clock;
    clock.start();
    QWebEngineProfile profile;
    WatchedPage watched(&profile, timing, [&clock](qint64) { return clock.elapsed(); });
    QVERIFY(watched.shown);

    watched.page.load(QUrl(address(HostilePages::longScriptAfterLoadPath(scriptMs))));
    watched.watchdog.watchNavigation();

    QTRY_VERIFY_WITH_TIMEOUT(!watched.loaded.isEmpty(), engineMs);
    QTRY_COMPARE_WITH_TIMEOUT(watched.page.title(), QStringLiteral("ran"), engineMs);
    QVERIFY2(watched.stopped.isEmpty(), "a page was asked at the loading pace after it had come");
    QVERIFY(!watched.watchdog.isStuck());
}

void TestRendererWatchdog::shouldAskAPageLeftAloneOnlyWhenItsRendererRuns_data()
{
    // What the system tells of the renderer's processor time.
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("asked");

    QTest::newRow("running all the time") << "running" << true;
    QTest::newRow("hardly running") << "idle" << false;
    QTest::newRow("not told") << "nothing" << true;
}

void TestRendererWatchdog::shouldAskAPageLeftAloneOnlyWhenItsRendererRuns()
{
    QFETCH(QString, told);
    QFETCH(bool, asked);
    // The page spins once it has come, so a question would go unanswered;
    // whether it is asked at all is the processor time's to decide.
    auto readings = std::make_shared<int>(0);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    RendererWatchdog::ProcessorTime processorTime = [told, readings, clock](qint64) -> qint64 {
        ++*readings;
        if (told == QLatin1String("running"))
            return clock->elapsed();
        if (told == QLatin1String("idle"))
            return 100;
        return -1;
    };
    QWebEngineProfile profile;
    WatchedPage watched(&profile, shortTiming(), processorTime);
    QVERIFY(watched.shown);

    watched.page.load(QUrl(address(HostilePages::busyLoopPath())));
    watched.watchdog.watchNavigation();
    QTRY_COMPARE_WITH_TIMEOUT(watched.page.title(), QStringLiteral("spinning"), engineMs);
    QTRY_VERIFY_WITH_TIMEOUT(!watched.loaded.isEmpty(), engineMs);

    if (asked) {
        QVERIFY2(
            QTest::qWaitFor([&] { return !watched.stopped.isEmpty(); }, verdictMs(watched.timing)),
            "the watchdog never told that the renderer stopped");
        QCOMPARE(watched.stopped.first().first().toBool(), false);
        return;
    }
    // It looks at the processor time at its pace for a page left alone, and
    // lets the renderer be each time.
    QVERIFY2(
        QTest::qWaitFor([&] { return !answers(&watched.page, watched.timing.answerMs); }, engineMs),
        "the page did not start to spin");
    const int from = *readings;
    QVERIFY2(QTest::qWaitFor([&] { return *readings >= from + 3 || !watched.stopped.isEmpty(); },
                             verdictMs(watched.timing) + 3 * watched.timing.idleMs),
             "the watchdog stopped looking at the renderer's processor time");
    QVERIFY2(watched.stopped.isEmpty(), "a renderer that had hardly run was asked");
    QVERIFY(!watched.watchdog.isStuck());
}

QELHS_TEST_MAIN(TestRendererWatchdog)

#include "tst_rendererwatchdog.moc"
