// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The update window with recording adapters: its notes loaded before it
// shows, brought forward or back from minimised without a reload, loaded
// afresh after closing, the Update button sending the view to the download,
// its keys and tab order, and its controls as laid out on its dark blue.
#include "config/aboutprogram.h"
#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "testmain.h"
#include "update_window/frmupdate.h"
#include "update_window/updatewindowinstance.h"
#include "widgets/lineshape.h"
#include "widgets/rectangleshape.h"
#include "widgets/webviewhost.h"
#include "windowtest.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

// Checks how the update window opens, comes back, closes and looks. The tests open it through
// openUpdateWindow() or m_updateWindow->show(), act on controls found by name, then compare
// addresses(), the recorded navigations of the view wb, with the list they expect. That list keeps
// order and duplicates, so a reload shows up as a further entry. The expected lists begin with the
// notes loaded by the test's own first opening, so the record has to start without entries for wb.
class TestUpdateWindow : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void shouldLoadTheNotesBeforeTheWindowShows();
    void shouldBringAnOpenWindowForwardWithoutReloading();
    void shouldBringBackAMinimisedWindow();
    void shouldLoadAfreshAfterClosing_data();
    void shouldLoadAfreshAfterClosing();
    void shouldSendTheViewToTheDownloadOnEveryPress();
    void shouldPressOnlyTheFocusedButtonFromTheKeyboard();
    void shouldFollowTheTabOrderFromUpdate();
    void shouldPlaceEveryControlAsLaidOut_data();
    void shouldPlaceEveryControlAsLaidOut();
    void shouldBeAFixedToolWindowInDarkBlue();

private:
    QStringList addresses() const;
};

// Static initialisers, so both addresses are worked out before main starts and the helpers they
// call must not need a QApplication. The first test ties them to literal addresses, which lets the
// others compare with these constants.
static const QString notes = ServerAddress::updateNotes(BuildConfig::serverHost());
static const QString download = ServerAddress::download(BuildConfig::serverHost());

// Keeps the address of the entries recorded under the name wb, in the order they were made, so
// navigations of other views do not disturb the expected lists.
QStringList TestUpdateWindow::addresses() const
{
    QStringList result;
    for (const auto &navigation : m_fakes->webViews.navigations) {
        if (navigation.first == QLatin1String("wb"))
            result << navigation.second;
    }
    return result;
}

void TestUpdateWindow::shouldLoadTheNotesBeforeTheWindowShows()
{
    QCOMPARE(
        notes,
        QStringLiteral("http://games.valtrio.example:81/~users/programming/peakboard/updates.htm"));
    QCOMPARE(download,
             QStringLiteral(
                 "http://games.valtrio.example:81/~users/programming/peakboard/Peakboard.exe"));
    QVERIFY(!m_updateWindow->window());
    // Starts as true so that the test fails when the callback is never run; a navigation in a
    // still hidden window turns it false.
    bool shownAtNavigation = true;
    m_fakes->webViews.onNavigate = [&](QWidget *view) {
        shownAtNavigation = view->window()->isVisible();
    };

    frmUpdate *window = openUpdateWindow();

    QVERIFY(window && window->isVisible());
    QCOMPARE(addresses(), QStringList{notes});
    QVERIFY(!shownAtNavigation);
    QCOMPARE(QApplication::focusWidget(), control("cmdUpdate"));
}

void TestUpdateWindow::shouldBringAnOpenWindowForwardWithoutReloading()
{
    frmUpdate *window = openUpdateWindow();
    auto *view = control<WebViewHost>("wb")->view();

    // The pointers taken above stand for the identity of window and view; the single recorded
    // navigation shows that the page was left alone.
    m_updateWindow->show();
    m_updateWindow->show();

    QCOMPARE(m_updateWindow->window(), window);
    QCOMPARE(control<WebViewHost>("wb")->view(), view);
    QCOMPARE(addresses(), QStringList{notes});
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Counts across the whole application, as a second window would go unnoticed if
    // m_updateWindow->window() still gave the first one.
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget *w) { return qobject_cast<frmUpdate *>(w) != nullptr; }),
             1);
}

void TestUpdateWindow::shouldBringBackAMinimisedWindow()
{
    frmUpdate *window = openUpdateWindow();
    auto *view = control<WebViewHost>("wb")->view();
    // The window system minimises in its own time, hence the waits. Without the one for lost
    // activation, the later check for an active window could pass on the activation left over from
    // opening.
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    QTRY_VERIFY(!window->isActiveWindow());

    m_updateWindow->show();

    QTRY_VERIFY(!window->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(m_updateWindow->window(), window);
    QCOMPARE(control<WebViewHost>("wb")->view(), view);
    QCOMPARE(addresses(), QStringList{notes});
}

void TestUpdateWindow::shouldLoadAfreshAfterClosing_data()
{
    QTest::addColumn<bool>("byCloseButton");
    QTest::newRow("Close button") << true;
    QTest::newRow("title-bar close box") << false;
}

void TestUpdateWindow::shouldLoadAfreshAfterClosing()
{
    QFETCH(bool, byCloseButton);
    // The QPointer turns null by itself when the window is destroyed, which is what the test waits
    // for below; a plain pointer would be left dangling.
    QPointer<frmUpdate> first = openUpdateWindow();

    if (byCloseButton)
        QTest::mouseClick(control("cmdClose"), Qt::LeftButton);
    else
        first->close();

    // Closing destroys the window with its controls and view.
    QTRY_VERIFY(!first);
    QVERIFY(!m_updateWindow->window());
    frmUpdate *second = openUpdateWindow();
    QVERIFY(second && second->isVisible());
    QCOMPARE(addresses(), (QStringList{notes, notes}));
}

void TestUpdateWindow::shouldSendTheViewToTheDownloadOnEveryPress()
{
    openUpdateWindow();
    auto *update = control<QPushButton>("cmdUpdate");

    QTest::mouseClick(update, Qt::LeftButton);
    // The second press must navigate again although the view was already sent to that address.
    QTest::mouseClick(update, Qt::LeftButton);

    QCOMPARE(addresses(), (QStringList{notes, download, download}));
    QVERIFY(update->isEnabled());
}

void TestUpdateWindow::shouldPressOnlyTheFocusedButtonFromTheKeyboard()
{
    frmUpdate *window = openUpdateWindow();
    QWidget *update = control("cmdUpdate");
    QTRY_COMPARE(QApplication::focusWidget(), update);

    // Return and Space press the focused button once each, giving two downloads after the notes;
    // Escape adds nothing and leaves the window open.
    QTest::keyClick(update, Qt::Key_Return);
    QTest::keyClick(update, Qt::Key_Space);
    QTest::keyClick(update, Qt::Key_Escape);

    QCOMPARE(addresses(), (QStringList{notes, download, download}));
    QVERIFY(window->isVisible());
    QVERIFY(m_updateWindow->window());

    // Neither button is pressed by Enter from elsewhere in the window.
    control("wb")->setFocus();
    QTRY_VERIFY(!update->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(addresses(), (QStringList{notes, download, download}));
    QVERIFY(window->isVisible());
}

void TestUpdateWindow::shouldFollowTheTabOrderFromUpdate()
{
    openUpdateWindow();
    QTRY_COMPARE(focusedControl(), QStringLiteral("cmdUpdate"));
    // Three presses go once round and end on cmdUpdate again, so a further control accepting Tab
    // would break the sequence.
    for (const char *expected : {"wb", "cmdClose", "cmdUpdate"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), QLatin1String(expected));
    }
}

// The pixel rectangles fit together: wb ends at 8 + 353 = 361, as does cmdClose at 280 + 81, and
// Shape1 is as wide as the 369-pixel window.
void TestUpdateWindow::shouldPlaceEveryControlAsLaidOut_data()
{
    addLayoutColumns();

    QTest::newRow("cmdClose") << "cmdClose"
                              << "CommandButton"
                              << "Close" << QRect(280, 240, 81, 17);
    QTest::newRow("wb") << "wb"
                        << "WebViewHost"
                        << "" << QRect(8, 96, 353, 137);
    QTest::newRow("cmdUpdate") << "cmdUpdate"
                               << "CommandButton"
                               << "Update" << QRect(8, 240, 81, 17);
    QTest::newRow("Label2") << "Label2"
                            << "QLabel"
                            << QStringLiteral("You'r Version is: %1").arg(AboutProgram::version())
                            << QRect(8, 48, 353, 17);
    QTest::newRow("Line1") << "Line1"
                           << "LineShape"
                           << "" << QRect(0, 72, 368, 1);
    QTest::newRow("Label6") << "Label6"
                            << "QLabel"
                            << "Updates:" << QRect(8, 80, 97, 17);
    QTest::newRow("Label1") << "Label1"
                            << "QLabel"
                            << "Thankyou for updating Valtrio Software this gives you the most "
                               "reliable version of our software."
                            << QRect(8, 8, 353, 25);
    QTest::newRow("Shape1") << "Shape1"
                            << "RectangleShape"
                            << "" << QRect(0, 0, 369, 41);
}

void TestUpdateWindow::shouldPlaceEveryControlAsLaidOut()
{
    openUpdateWindow();

    QWidget *widget = verifyLaidOut();
    if (!widget)
        return;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Without this flag a child label does not paint its palette's Window colour, and the
        // colours checked in the next test would not show behind the text.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

// The expected position follows from 15 twips to the pixel: 510 / 15 = 34 and 630 / 15 = 42.
void TestUpdateWindow::shouldBeAFixedToolWindowInDarkBlue()
{
    frmUpdate *window = openUpdateWindow();
    const QColor darkBlue(0x00, 0x00, 0x40);
    const QColor white(0xff, 0xff, 0xff);

    QCOMPARE(window->windowTitle(), QStringLiteral("[ :: Update Valtrio Software :: ]"));
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Qt sets this attribute by itself for ordinary windows but not for tool windows, so this one
    // has to set it for its closing to count towards quitting the application.
    QVERIFY(window->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(window->size(), QSize(369, 264));
    // The client area's top-left corner at (510, 630) twips on the screen.
    QTRY_COMPARE(window->geometry().topLeft(), QPoint(34, 42));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // The pixel lies left of Label2, which starts at x = 8, and between the banner, 41 pixels
    // high, and Line1 at y = 72. No control covers it, so the window's own background is read.
    QCOMPARE(QColor(window->grab().toImage().pixel(3, 56)), darkBlue);

    auto *version = control<QLabel>("Label2");
    QCOMPARE(version->palette().color(QPalette::Window), darkBlue);
    QCOMPARE(version->palette().color(QPalette::WindowText), white);
    QVERIFY(version->alignment() & Qt::AlignHCenter);
    auto *heading = control<QLabel>("Label6");
    QCOMPARE(heading->palette().color(QPalette::WindowText), white);
    QVERIFY(heading->alignment() & Qt::AlignLeft);
    auto *thanks = control<QLabel>("Label1");
    QCOMPARE(thanks->palette().color(QPalette::Window), white);
    QCOMPARE(thanks->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x00));
    QVERIFY(thanks->wordWrap());
    QCOMPARE(control<RectangleShape>("Shape1")->fillColor(), white);
    QCOMPARE(control<LineShape>("Line1")->color(), white);

    // The thank-you text lies above the banner; the view above the heading.
    const QObjectList stack = thanks->parentWidget()->children();
    // Siblings are painted in the order of this list, so the higher index lies on top. Both pairs
    // overlap: Label1 lies inside Shape1, and Label6 covers rows 80 to 96 while wb starts at row
    // 96.
    QVERIFY(stack.indexOf(thanks) > stack.indexOf(control("Shape1")));
    QVERIFY(stack.indexOf(control("wb")) > stack.indexOf(heading));
}

QELHS_TEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
