// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The compare toggle, with recording adapters: the client width it chooses
// for the window's frame, the button and the menu item alike, and the compare
// panel kept with its name and page while the window is narrow.
#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "lookup_window/comparewidth.h"
#include "testmain.h"
#include "widgets/namebox.h"
#include "widgets/webviewhost.h"
#include "windowtest.h"

#include <QMenuBar>
#include <QPushButton>

// Checks the compare toggle at two levels: a table pins the pure width calculation to literal
// numbers, and the tests on a live window then use that same calculation as their expectation.
// Each run starts its own lookup window through init, and the toggling runs take that window to
// begin collapsed. Presses go through the button or the menu action, and the outcome is read back
// from captions, geometry and the navigations that the fakes recorded.
class TestCompareView : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void shouldChooseClientWidthForTheFrame_data();
    void shouldChooseClientWidthForTheFrame();
    void shouldToggleByButtonAndMenuAlike_data();
    void shouldToggleByButtonAndMenuAlike();
    void shouldKeepTheComparePanelWhileCollapsed();
    void shouldToggleOnAnyCaptionOtherThanCompare();

private:
    QAction *menuCompare() const { return m_window->findChild<QAction *>("mnuCompare"); }
    QString caption() const { return control<QPushButton>("cmdCompare")->text(); }
};

// Qt Test calls this before each data row as well, so no press sequence inherits the state of
// another. It hides the base class's init, which therefore has to be called here, before the
// window is started.
void TestCompareView::init()
{
    WindowTest::init();
    QVERIFY(startLookupWindow());
}

void TestCompareView::shouldChooseClientWidthForTheFrame_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("client");

    // 3975 twips = 265 px outer; 7800 twips = 520 px outer.
    QTest::newRow("collapsed, thin frame") << false << 2 << 263;
    // The frame is taken off the outer width, within limits: 265 - 16 = 249, and a frame of 40
    // counts as 16 too.
    QTest::newRow("collapsed, thickest frame meant") << false << 16 << 249;
    // Collapsed, a frame of 0 counts as 1, giving 265 - 1 = 264; expanded, 0 is taken as it is and
    // the full 520 remains.
    QTest::newRow("collapsed, no frame") << false << 0 << 264;
    QTest::newRow("collapsed, frame too thick") << false << 40 << 249;
    QTest::newRow("expanded, thin frame") << true << 2 << 518;
    QTest::newRow("expanded, no frame") << true << 0 << 520;
    // The upper limit is one lower when expanded: 520 - 15 = 505, which a frame of 40 gives as
    // well.
    QTest::newRow("expanded, thickest frame meant") << true << 15 << 505;
    QTest::newRow("expanded, frame too thick") << true << 40 << 505;
}

void TestCompareView::shouldChooseClientWidthForTheFrame()
{
    QFETCH(bool, expanded);
    QFETCH(int, frame);
    QFETCH(int, client);
    QCOMPARE(CompareWidth::clientWidth(expanded, frame), client);
}

void TestCompareView::shouldToggleByButtonAndMenuAlike_data()
{
    QTest::addColumn<QString>("presses"); // B: the button, M: File > Compare
    QTest::newRow("button") << "B";
    QTest::newRow("menu") << "M";
    QTest::newRow("button twice") << "BB";
    QTest::newRow("menu twice") << "MM";
    QTest::newRow("mixed") << "BMMBM";
    QTest::newRow("menu then button") << "MBMB";
}

void TestCompareView::shouldToggleByButtonAndMenuAlike()
{
    QFETCH(QString, presses);
    // The window manager gives the window its frame once it is mapped.
    QTRY_VERIFY(m_window->frameGeometry() != m_window->geometry());
    // Read only after the frame has appeared, since the frame shifts the outer corner that later
    // presses are compared with.
    const QPoint origin = m_window->frameGeometry().topLeft();
    const int height = m_window->height();
    const QRect leftView = control("wbHS")->geometry();
    QWidget *client = m_window->centralWidget();

    bool expanded = false;
    for (const QChar press : presses) {
        if (press == QLatin1Char('B'))
            QTest::mouseClick(control("cmdCompare"), Qt::LeftButton);
        else
            menuCompare()->trigger();
        // Either kind of press flips the same state, so "BMMBM" expects expanded, collapsed,
        // expanded, collapsed, expanded.
        expanded = !expanded;

        const int frame = m_window->frameGeometry().width() - m_window->width();
        QCOMPARE(caption(), expanded ? QStringLiteral("Hide") : QStringLiteral("Compare"));
        QCOMPARE(menuCompare()->text(), QStringLiteral("Compare"));
        QCOMPARE(client->width(), CompareWidth::clientWidth(expanded, frame));
        // Only frames from 1 to 15 lie within the limits of both states, so only there do client
        // and frame add up to exactly 265 or 520. The outer width is retried because the window
        // manager may apply the resize later.
        if (frame >= 1 && frame <= 15)
            QTRY_COMPARE(m_window->frameGeometry().width(), expanded ? 520 : 265);
        // What the client area shows: both panels whole, or the left alone.
        const QRect shown = client->rect();
        QVERIFY(shown.contains(control("wbHS")->geometry()));
        QCOMPARE(shown.contains(control("wbc1")->geometry()), expanded);
        QCOMPARE(shown.contains(control("cmdGet2")->geometry()), expanded);
        if (!expanded) {
            // Not being wholly contained would also be true of a control cut in half, so the
            // collapsed state must show no part of these.
            for (const char *name : {"txtUsername2", "cmdGet2", "wbc1"})
                QVERIFY2(!shown.intersects(control(name)->geometry()), name);
        }
        QCOMPARE(m_window->height(), height);
        QTRY_COMPARE(m_window->frameGeometry().topLeft(), origin);
        QCOMPARE(control("wbHS")->geometry(), leftView);
    }
    QVERIFY(m_window->minimumSize() == m_window->maximumSize());
}

void TestCompareView::shouldKeepTheComparePanelWhileCollapsed()
{
    auto *box = control<NameBox>("txtUsername2");
    auto *view = control<WebViewHost>("wbc1");
    QTest::mouseClick(control("cmdCompare"), Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("Grimbold"));
    QTest::keyClick(box, Qt::Key_Return);
    // Enter in the compare box looks up in the compare panel.
    const QPair<QString, QString> lookup{
        "wbc1", ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Grimbold"))};
    QCOMPARE(m_fakes->webViews.navigations.last(), lookup);
    // Counted after the lookup, so that a reload caused by collapsing or expanding would raise it.
    const int navigations = m_fakes->webViews.navigations.size();
    QWidget *page = view->view();

    // Collapses by the button, then expands by the menu; the checks below thus see the panel after
    // a full round trip.
    QTest::mouseClick(control("cmdCompare"), Qt::LeftButton);
    menuCompare()->trigger();

    QCOMPARE(box->text(), QStringLiteral("Grimbold"));
    // The same widget pointer shows that the page was kept, not built again.
    QCOMPARE(view->view(), page);
    QCOMPARE(m_fakes->webViews.navigations.size(), navigations);
    QVERIFY(box->isVisible() && box->isEnabled() && view->isVisible());
}

// The button's caption decides the direction, and the match is case-sensitive: with "compare" on
// an expanded window the toggle must collapse it. Were case ignored, it would expand again and the
// width would not shrink.
void TestCompareView::shouldToggleOnAnyCaptionOtherThanCompare()
{
    auto *button = control<QPushButton>("cmdCompare");
    menuCompare()->trigger();
    const int expandedWidth = m_window->centralWidget()->width();
    button->setText(QStringLiteral("compare"));

    menuCompare()->trigger();

    QCOMPARE(caption(), QStringLiteral("Compare"));
    QVERIFY(m_window->centralWidget()->width() < expandedWidth);
}

QELHS_TEST_MAIN(TestCompareView)
#include "tst_compareview.moc"
