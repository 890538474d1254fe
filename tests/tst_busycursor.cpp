// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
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

// Moves the mouse over the middle of the view's page.
void moveOver(QWebEngineView *view, int step = 0)
{
    QWidget *page = view->focusProxy() ? view->focusProxy() : view;
    QTest::mouseMove(page, page->rect().center() + QPoint(step, step));
}

// The cursor that the engine set on the window for the page under the mouse.
Qt::CursorShape pageCursor(QWebEngineView *view)
{
    return view->window()->windowHandle()->cursor().shape();
}

// The cursor that shows: the application's override cursor where one is
// set, else the window's own.
Qt::CursorShape shownCursor(QWebEngineView *view)
{
    if (const QCursor *override = QGuiApplication::overrideCursor())
        return override->shape();
    return pageCursor(view);
}

// Moves the mouse over the view and returns the cursor that shows there.
Qt::CursorShape cursorOver(QWebEngineView *view)
{
    moveOver(view);
    moveOver(view, 5);
    return shownCursor(view);
}

} // namespace

class TestBusyCursor : public EngineFixture
{
    Q_OBJECT

private Q_SLOTS:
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
    // A page whose cursor the engine sets as the mouse moves on it.
    EngineTest::evaluate(m_left->page(),
                         QStringLiteral("document.documentElement.style.height = '100%';"
                                        "document.documentElement.style.cursor = 'crosshair';"
                                        "true"));
    int step = 0;
    QTRY_VERIFY_WITH_TIMEOUT((moveOver(m_left, ++step % 7), pageCursor(m_left) == Qt::CrossCursor),
                             30000);
    QCOMPARE(shownCursor(m_left), Qt::CrossCursor);
    QSignalSpy loaded(m_left.data(), &QWebEngineView::loadFinished);
    m_site.setStalled(SampleSite::lookupPath(), true);

    lookUp(QStringLiteral("Grimbold"));
    QTRY_COMPARE_WITH_TIMEOUT(m_site.heldRequests().size(), 1, 30000);

    // The request can reach the site before the view hears that its load
    // has started.
    QTRY_COMPARE_WITH_TIMEOUT(cursorOver(m_left), Qt::BusyCursor, 10000);
    // The page still showing sets its cursor on the window as the mouse
    // moves; the busy one stays in front of it.
    QTRY_VERIFY_WITH_TIMEOUT((moveOver(m_left, ++step % 7), pageCursor(m_left) == Qt::CrossCursor),
                             30000);
    QCOMPARE(shownCursor(m_left), Qt::BusyCursor);
    // The other panel is not loading; the compare toggle brings it into view.
    QTest::mouseClick(m_lookupWindow->findChild<QPushButton *>(QStringLiteral("cmdCompare")),
                      Qt::LeftButton);
    QVERIFY(cursorOver(m_right) != Qt::BusyCursor);
    // Back over the left panel once the window has widened: Qt 6.8, with
    // accessibility on, may tell the view of the pointer's coming in only on
    // a later move, as a user's pointer makes it.
    QTRY_COMPARE_WITH_TIMEOUT(cursorOver(m_left), Qt::BusyCursor, 10000);
    QVERIFY(loaded.isEmpty());

    m_site.setStalled(SampleSite::lookupPath(), false);
    lookUp(QStringLiteral("Ann Lee"));

    QTRY_COMPARE_WITH_TIMEOUT(m_left->title(), QStringLiteral("High scores: Ann Lee"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().first().toBool(), 30000);
    QVERIFY(cursorOver(m_left) != Qt::BusyCursor);
    QVERIFY(!QGuiApplication::overrideCursor());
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
    QVERIFY(!QGuiApplication::overrideCursor());
}

QELHS_TEST_MAIN(TestBusyCursor)
#include "tst_busycursor.moc"
