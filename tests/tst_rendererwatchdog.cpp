// SPDX-License-Identifier: MIT
// The renderer watchdog on pages of the real engine, with short times, fed
// by the sample site: a renderer that stops while its page loads, one that
// stops once its page has come, and one that answers again after a while.

#include "hostilepages.h"
#include "rendererwatchdog.h"
#include "samplesite.h"
#include "testmain.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

class TestRendererWatchdog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldTellWhenTheRendererStopsAnswering_data();
    void shouldTellWhenTheRendererStopsAnswering();
    void shouldNotWatchBeforeTheFirstRequest();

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

// Short enough for a test, long enough for a busy machine's renderer.
const RendererWatchdog::Timing timing{1000, 100, 300};

// A page of profile, shown in a view of its own before a watchdog takes it
// on, and what the watchdog tells about it.
struct WatchedPage
{
    explicit WatchedPage(QWebEngineProfile *profile)
        : page(profile)
        , shown(show(&view, &page))
        , watchdog(&page, timing)
    {
    }

    QWebEnginePage page;
    QWebEngineView view;
    const bool shown;
    RendererWatchdog watchdog;
    QSignalSpy stopped{&watchdog, &RendererWatchdog::stopped};
    QSignalSpy answering{&watchdog, &RendererWatchdog::answering};
};

} // namespace

void TestRendererWatchdog::initTestCase()
{
    QVERIFY(m_site.listen());
}

void TestRendererWatchdog::shouldTellWhenTheRendererStopsAnswering_data()
{
    QTest::addColumn<QString>("path");
    // Whether the page was still on its way when the renderer stopped.
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("answersAgain");

    QTest::newRow("spins while it loads") << HostilePages::spinWhileLoadingPath() << true << false;
    QTest::newRow("spins once loaded") << HostilePages::busyLoopPath() << false << false;
    QTest::newRow("busy for a while once loaded") << HostilePages::busySpellPath() << false << true;
}

void TestRendererWatchdog::shouldTellWhenTheRendererStopsAnswering()
{
    QFETCH(QString, path);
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

    QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 30000);
    QCOMPARE(stopped.first().first().toBool(), pending);
    QVERIFY(watchdog.isStuck());
    if (answersAgain) {
        QTRY_COMPARE_WITH_TIMEOUT(answering.size(), 1, 30000);
        QVERIFY(!watchdog.isStuck());
        QTRY_COMPARE_WITH_TIMEOUT(page.title(), QStringLiteral("rested"), 30000);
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
    QTRY_COMPARE_WITH_TIMEOUT(first.page.title(), QStringLiteral("spinning"), 30000);
    // A second page asked for through the watchdog is watched; only it
    // reports, so the first was not.
    WatchedPage second(&profile);
    QVERIFY(second.shown);
    second.page.load(QUrl(address(HostilePages::busyLoopPath())));
    second.watchdog.watchNavigation();
    QTRY_COMPARE_WITH_TIMEOUT(second.stopped.size(), 1, 30000);
    QVERIFY(first.stopped.isEmpty());
    QVERIFY(!first.watchdog.isStuck());
}

QELHS_TEST_MAIN(TestRendererWatchdog)

#include "tst_rendererwatchdog.moc"
