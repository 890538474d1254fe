// The busy cursor over a view while its page loads, on the real web engine
// behind the real lookup window, fed by the sample site.

#include "config/serveraddress.h"
#include "enginefixture.h"
#include "testmain.h"
#include "widgets/namebox.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QWindow>

namespace {

// Moves the mouse over the middle of the view's page and returns the cursor
// that shows there: the application's override cursor where one is set,
// else the window's own, which the engine sets for the page.
Qt::CursorShape cursorOver(QWebEngineView *view)
{
    QWidget *page = view->focusProxy() ? view->focusProxy() : view;
    QTest::mouseMove(page, page->rect().center());
    QTest::mouseMove(page, page->rect().center() + QPoint(5, 5));
    if (const QCursor *override = QGuiApplication::overrideCursor())
        return override->shape();
    return view->window()->windowHandle()->cursor().shape();
}

} // namespace

class TestBusyCursor : public QObject, private EngineFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startEngine(); }
    void cleanupTestCase() { stopEngine(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void shouldShowTheBusyCursorWhileThePageLoads();
    void shouldShowTheNormalCursorOnceTheLoadHasFailed();

private:
    void lookUp(const QString &name);
};

void TestBusyCursor::lookUp(const QString &name)
{
    m_lookupWindow->findChild<NameBox *>(QStringLiteral("txtUsername"))->setText(name);
    QTest::mouseClick(m_lookupWindow->findChild<QPushButton *>(QStringLiteral("cmdGet")),
                      Qt::LeftButton);
}

void TestBusyCursor::shouldShowTheBusyCursorWhileThePageLoads()
{
    openLookupWindow();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(cursorOver(m_left) != Qt::BusyCursor, 30000);
    QSignalSpy loaded(m_left.data(), &QWebEngineView::loadFinished);
    m_site.setStalled(SampleSite::lookupPath(), true);

    lookUp(QStringLiteral("Grimbold"));
    QTRY_COMPARE_WITH_TIMEOUT(m_site.heldRequests().size(), 1, 30000);

    QCOMPARE(cursorOver(m_left), Qt::BusyCursor);
    // The other panel is not loading; the compare toggle brings it into view.
    QTest::mouseClick(m_lookupWindow->findChild<QPushButton *>(QStringLiteral("cmdCompare")),
                      Qt::LeftButton);
    QVERIFY(cursorOver(m_right) != Qt::BusyCursor);
    QCOMPARE(cursorOver(m_left), Qt::BusyCursor);
    QVERIFY(loaded.isEmpty());

    m_site.setStalled(SampleSite::lookupPath(), false);
    lookUp(QStringLiteral("Ann Lee"));

    QTRY_COMPARE_WITH_TIMEOUT(m_left->title(), QStringLiteral("High scores: Ann Lee"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().first().toBool(), 30000);
    QVERIFY(cursorOver(m_left) != Qt::BusyCursor);
}

void TestBusyCursor::shouldShowTheNormalCursorOnceTheLoadHasFailed()
{
    openLookupWindow();
    if (QTest::currentTestFailed())
        return;
    QSignalSpy loaded(m_left.data(), &QWebEngineView::loadFinished);
    QVERIFY(m_site.setRefusing(true));

    lookUp(QStringLiteral("Grimbold"));

    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(loaded.last().first().toBool(), false);
    QVERIFY(cursorOver(m_left) != Qt::BusyCursor);
}

QELHS_TEST_MAIN(TestBusyCursor)
#include "tst_busycursor.moc"
