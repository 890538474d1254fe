// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The lookup window with recording adapters: its start (the credit message
// first, then both views blank), its controls as laid out, its menus and tab
// order, and each panel's lookups in its own view only.
#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "lookup_window/lookupcontroller.h"
#include "lookup_window/lookuplayout.h"
#include "testmain.h"
#include "widgets/namebox.h"
#include "widgets/webviewhost.h"
#include "windowtest.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

using Navigation = QPair<QString, QString>;

// Drives the window with synthetic clicks and keys, then compares what m_fakes recorded with the
// exact lists expected. Most tests call activateLookupWindow() first and act afterwards; those
// about start-up call Form_Load() themselves, because they must set a hook or a failure before it
// runs. Navigations are kept in one list shared by both panels, so an order or a stray entry from
// the wrong panel shows up in a plain list comparison. Start-up adds two entries to that list,
// which navigationsSinceStart() leaves out for the tests of lookups.
class TestLookupWindow : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowCreditMessageBeforeTheWindowThenBlankBothViews();
    void shouldMakeTheViewsWhileTheCreditMessageIsUp();
    void shouldBringBothViewsUpWithTheWindow();
    void shouldEndStartUpWhenTheWebViewsCannotBeHad();

    // Qt Test runs a function ending in _data first and then the function of the same name once
    // for each row it added, so the two names must stay in step.
    void shouldPlaceEveryControlAsLaidOut_data();
    void shouldPlaceEveryControlAsLaidOut();
    void shouldOpenNarrowWithAFixedDialogFrame();
    void shouldDrawNameBoxesInNavyTypewriter();
    void shouldCarryTheMenuTree();
    void shouldFollowTheTabOrderFromTheFirstView();

    void shouldLookUpOnlyInItsOwnPanel_data();
    void shouldLookUpOnlyInItsOwnPanel();
    void shouldNavigateOnlyOnTheEnterCode_data();
    void shouldNavigateOnlyOnTheEnterCode();
    void shouldLeaveTheKeyCodeAsItCame();
    void shouldLookUpAgainWithTheSameName();
    void shouldLookUpAPastedNameWhole_data();
    void shouldLookUpAPastedNameWhole();
    void shouldClearPlaceholderOnClickByExactMatchOnly_data();
    void shouldClearPlaceholderOnClickByExactMatchOnly();
    void shouldClearPlaceholderAgainOnceRetyped();
    void shouldKeepPlaceholderWhenFocusedByKeyboard();

private:
    QList<Navigation> navigationsSinceStart() const;
};

QList<Navigation> TestLookupWindow::navigationsSinceStart() const
{
    // Skips the two about:blank entries that start-up records. A list of two entries or fewer
    // gives an empty result, so an empty result alone does not prove that start-up took place. If
    // start-up ever navigates a different number of times, this offset has to follow.
    return m_fakes->webViews.navigations.mid(2);
}

// Builds the expected address with ServerAddress::lookup(), so tests that use it check which name
// went to which view, not how the address is spelled. shouldLookUpOnlyInItsOwnPanel() writes the
// address out and covers the spelling.
static QString lookup(const QString &name)
{
    return ServerAddress::lookup(BuildConfig::serverHost(), name);
}

void TestLookupWindow::shouldShowCreditMessageBeforeTheWindowThenBlankBothViews()
{
    // Both variables start with values the checks below reject, so the test also fails if the
    // message hook never runs.
    bool windowVisibleDuringMessage = true;
    int navigationsDuringMessage = -1;
    // The hook runs inside Form_Load() and captures locals by reference, so it is valid only while
    // this function is running.
    m_fakes->messages.onInform = [&] {
        windowVisibleDuringMessage = m_window->isVisible();
        navigationsDuringMessage = m_fakes->webViews.navigations.size();
    };

    m_window->Form_Load();

    QCOMPARE(m_fakes->messages.informed.size(), 1);
    const QString credit = m_fakes->messages.informed.first();
    QVERIFY(credit.contains(QLatin1String("Temrick")));
    QVERIFY(credit.contains(BuildConfig::homePageAddress()));
    QVERIFY(!credit.contains(QLatin1Char('\n')));
    QVERIFY(!windowVisibleDuringMessage);
    QCOMPARE(navigationsDuringMessage, 0);
    // The order is part of the check: wbc1 is blanked before wbHS, and a third navigation would
    // fail the comparison too.
    const QList<Navigation> expected = {{"wbc1", "about:blank"}, {"wbHS", "about:blank"}};
    QCOMPARE(m_fakes->webViews.navigations, expected);
}

void TestLookupWindow::shouldMakeTheViewsWhileTheCreditMessageIsUp()
{
    // Starts at -1 so that a hook that never ran cannot pass for a count of zero.
    int viewsMadeBeforeMessage = -1;
    m_fakes->messages.onInform = [&] { viewsMadeBeforeMessage = m_fakes->webViews.viewsCreated; };

    m_window->Form_Load();

    // None when the message is announced and two once Form_Load() has returned: the views are made
    // between those two moments, not before the message.
    QCOMPARE(viewsMadeBeforeMessage, 0);
    QCOMPARE(m_fakes->webViews.viewsCreated, 2);
    QVERIFY(control<WebViewHost>("wbHS")->view());
    QVERIFY(control<WebViewHost>("wbc1")->view());
}

void TestLookupWindow::shouldBringBothViewsUpWithTheWindow()
{
    activateLookupWindow();

    for (const char *name : {"wbHS", "wbc1"}) {
        auto *host = control<WebViewHost>(name);
        // Polls, because the view may become visible only after some events have been handled. The
        // name is the failure text, since both hosts share this line.
        QTRY_VERIFY2(host->view()->isVisible(), name);
        // A child's geometry is in its parent's coordinates and rect() starts at (0, 0), so
        // equality means the view covers its host with no margin.
        QCOMPARE(host->view()->geometry(), host->rect());
    }
}

void TestLookupWindow::shouldEndStartUpWhenTheWebViewsCannotBeHad()
{
    // Set before Form_Load(), which is the call that asks for the views.
    m_fakes->webViews.failure = QStringLiteral("engine missing");

    // The exception has to leave Form_Load() itself; the checks after it then show that start-up
    // stopped there, with the reason reported once, no view blanked and the window still hidden.
    QVERIFY_THROWS_EXCEPTION(RunTimeErrorRaised, m_window->Form_Load());

    QCOMPARE(m_fakes->errors.reasons, QStringList{QStringLiteral("engine missing")});
    QVERIFY(m_fakes->webViews.navigations.isEmpty());
    QVERIFY(!m_window->isVisible());
}

// One row for each control, with its object name, class, text and place in pixels. The places
// count from the top left of the client area, not of the window, so the menu bar's height is not
// in them. For example, 2040 twips / 15 gives the 136 at which cmdGet starts.
void TestLookupWindow::shouldPlaceEveryControlAsLaidOut_data()
{
    addLayoutColumns();
    // Twips / 15 = pixels.
    QTest::newRow("txtUsername2") << "txtUsername2"
                                  << "NameBox"
                                  << "Username Here" << QRect(264, 8, 169, 19);
    QTest::newRow("cmdGet2") << "cmdGet2"
                             << "CommandButton"
                             << "Get" << QRect(440, 8, 65, 17);
    QTest::newRow("cmdCompare") << "cmdCompare"
                                << "CommandButton"
                                << "Compare" << QRect(184, 8, 65, 17);
    QTest::newRow("cmdGet") << "cmdGet"
                            << "CommandButton"
                            << "Get" << QRect(136, 8, 41, 17);
    QTest::newRow("txtUsername") << "txtUsername"
                                 << "NameBox"
                                 << "Username Here" << QRect(8, 8, 121, 19);
    QTest::newRow("wbHS") << "wbHS"
                          << "WebViewHost"
                          << "" << QRect(8, 32, 241, 433);
    QTest::newRow("wbc1") << "wbc1"
                          << "WebViewHost"
                          << "" << QRect(264, 32, 241, 433);
}

void TestLookupWindow::shouldPlaceEveryControlAsLaidOut()
{
    activateLookupWindow();

    QWidget *widget = verifyLaidOut();
    // A check that fails inside a helper leaves only the helper, so a null result has to end this
    // test here, before the pointer is used.
    if (!widget)
        return;
    // The expected rectangles hold only for direct children of the central widget, since
    // geometry() is relative to the parent.
    QCOMPARE(widget->parentWidget(), m_window->centralWidget());
    QVERIFY(widget->isEnabled());
    // The cast gives null for the name boxes and the views, so the button checks are skipped for
    // those rows.
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TestLookupWindow::shouldOpenNarrowWithAFixedDialogFrame()
{
    // A colour scheme whose menu text is a colour of the test's own, which
    // no other role has: the client area shows it.
    const QPalette menuPalette = QApplication::palette("QMenu");
    // The palette belongs to the whole application and a failed check returns early, so the guard
    // is set up before the change; otherwise later tests would run with this test's colour.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(menuPalette, "QMenu"); });
    const QColor menuText(0x2e, 0x8b, 0x57);
    QPalette palette = menuPalette;
    palette.setColor(QPalette::WindowText, menuText);
    QApplication::setPalette(palette, "QMenu");
    // The windows are built again after the palette change so that the one under test is
    // constructed with the new colour in place.
    rebuildWindows();
    activateLookupWindow();

    QCOMPARE(m_window->windowTitle(), QStringLiteral("Qel High Score Lookup"));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(m_window->windowType(), Qt::Window);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());

    // The client area is the part below the menu bar: 3855 x 7095 twips.
    QWidget *client = m_window->centralWidget();
    // 3855 / 15 = 257 and 7095 / 15 = 473.
    QCOMPARE(client->size(), QSize(257, 473));
    QCOMPARE(client->mapTo(m_window, QPoint(0, 0)).y(), m_window->menuBar()->height());
    QCOMPARE(m_window->height(), m_window->menuBar()->height() + 473);
    // Between the top row and the view, below the Get button, the desktop's
    // menu text colour.
    const QRect get = TwipsLayout::pixelRect(LookupLayout::row("cmdGet"));
    const QRect view = TwipsLayout::pixelRect(LookupLayout::row("wbHS"));
    // QRect::bottom() is the last row inside the rectangle, so the gap starts one below it. With
    // cmdGet at y 8 and 17 high, bottom() is 24; the gap runs from 25 to 31, as the view starts at
    // 32.
    QVERIFY(get.bottom() + 1 < view.top());
    // The middle of that gap: (25 + 32) / 2 = 28 in whole numbers, at x 156 under the button. A
    // point on a control would show that control's colour instead of the background.
    const QPoint between(get.center().x(), (get.bottom() + 1 + view.top()) / 2);
    QCOMPARE(QColor(client->grab().toImage().pixel(between)), menuText);

    // The left panel is in full view with room to spare; nothing of the
    // compare panel shows.
    const QRect visible = client->rect();
    // Each control must fit with 8 pixels to spare on the right and below. wbHS fits exactly: 8 +
    // 241 + 8 = 257 and 32 + 433 + 8 = 473, so a client area one pixel smaller fails.
    for (const char *name : {"txtUsername", "cmdGet", "cmdCompare", "wbHS"}) {
        QVERIFY2(visible.contains(control<QWidget>(name)->geometry().adjusted(0, 0, 8, 8)), name);
    }
    // The compare panel starts at x 264, beyond the client width of 257. Its controls exist and
    // can take input, but lie outside the window as it opens.
    for (const char *name : {"txtUsername2", "cmdGet2", "wbc1"})
        QVERIFY2(!visible.intersects(control<QWidget>(name)->geometry()), name);
}

void TestLookupWindow::shouldDrawNameBoxesInNavyTypewriter()
{
    activateLookupWindow();
    for (const char *name : {"txtUsername", "txtUsername2"}) {
        auto *box = control<NameBox>(name);
        const QFont font = box->font();
        // value(0) gives an empty string for an empty family list, so a font without families
        // fails the comparison instead of reading past the end.
        QCOMPARE(font.families().value(0), QStringLiteral("Lucida Sans Typewriter"));
        QCOMPARE(font.pointSizeF(), 9.75);
        QCOMPARE(font.weight(), QFont::DemiBold);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        // Where the face is missing, one whose letters are all one width
        // stands in: narrow and wide letters advance alike as drawn. (Some
        // such faces are not marked fixed-pitch, so the mark says nothing.)
        const QFontMetricsF metrics(font, box);
        for (const QChar letter : QStringView(u"lmW.0"))
            QCOMPARE(metrics.horizontalAdvance(letter),
                     metrics.horizontalAdvance(QLatin1Char('i')));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
        // On the white it was chosen for, whatever the colour scheme.
        QCOMPARE(box->palette().color(QPalette::Base), QColor(0xff, 0xff, 0xff));
        QCOMPARE(box->echoMode(), QLineEdit::Normal);
        // 32767 is QLineEdit's own default limit and the least accepted here. The pasted names in
        // shouldLookUpAPastedNameWhole() need far more room than that.
        QVERIFY(box->maxLength() >= 32767);
    }
}

void TestLookupWindow::shouldCarryTheMenuTree()
{
    struct Item
    {
        const char *name;
        const char *caption;
    };
    // Order matters at both levels, as the loops compare by position. Captions are compared whole,
    // so an added ampersand for a keyboard mnemonic would fail as well.
    const QList<QPair<Item, QList<Item>>> tree = {
        {{"mnuFile", "File"},
         {{"mnuCompare", "Compare"}, {"mnuUpdate", "Update"}, {"mnuExit", "Exit"}}},
        {{"mnuSites", "Websites"},
         {{"mnuValtrio", "Visit Valtrio"},
          {"mnuTemrick", "Visit Temrick's Site"},
          {"mnuCDM", "Visit The Cindermarch"},
          {"mnuGrimwarden", "Visit Grimwarden"}}},
    };
    const QList<QAction *> titles = m_window->menuBar()->actions();
    // A failed QCOMPARE returns at once, so matching the sizes first keeps the indexing below in
    // range. The item count is checked for the same reason.
    QCOMPARE(titles.size(), tree.size());
    for (int i = 0; i < tree.size(); ++i) {
        QMenu *menu = titles[i]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QLatin1String(tree[i].first.name));
        QCOMPARE(menu->title(), QLatin1String(tree[i].first.caption));
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), tree[i].second.size());
        for (int j = 0; j < items.size(); ++j) {
            QCOMPARE(items[j]->objectName(), QLatin1String(tree[i].second[j].name));
            QCOMPARE(items[j]->text(), QLatin1String(tree[i].second[j].caption));
            QVERIFY(items[j]->isEnabled() && items[j]->isVisible());
            QVERIFY(!items[j]->isCheckable() && !items[j]->isSeparator() && !items[j]->menu());
            QVERIFY(items[j]->shortcut().isEmpty());
        }
    }
}

void TestLookupWindow::shouldFollowTheTabOrderFromTheFirstView()
{
    activateLookupWindow();
    // Focus arrives with the window's activation, possibly a little later, so it is waited for.
    // The loop below counts its steps from this view.
    QTRY_COMPARE(focusedControl(), QStringLiteral("wbHS"));

    // A full circle of seven steps that ends where it began. On the compare side the button comes
    // before its name box, unlike on the left.
    const QStringList order = {"txtUsername",  "cmdGet", "cmdCompare", "cmdGet2",
                               "txtUsername2", "wbc1",   "wbHS"};
    for (const QString &expected : order) {
        // The key goes to whatever holds the focus now, so each step continues from where the last
        // one ended and an error cannot be hidden by aiming at a named control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), expected);
    }
    // Focus alone never clears the placeholder.
    QCOMPARE(control<NameBox>("txtUsername")->text(), LookupLayout::placeholderText());
}

void TestLookupWindow::shouldLookUpOnlyInItsOwnPanel_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("typed");
    // The name as the server must receive it, percent-encoded.
    QTest::addColumn<QString>("query");

    // Gives every case twice, once sent by the Enter key and once by the button, eight rows in
    // all. An empty name is still looked up, with nothing after "name=".
    for (bool byEnter : {true, false}) {
        const char *how = byEnter ? "Enter" : "Get";
        QTest::addRow("left, %s", how) << "txtUsername"
                                       << "cmdGet"
                                       << "wbHS" << byEnter << "Ann Lee"
                                       << "Ann%20Lee";
        QTest::addRow("compare, %s", how) << "txtUsername2"
                                          << "cmdGet2"
                                          << "wbc1" << byEnter << "Grimbold"
                                          << "Grimbold";
        QTest::addRow("left, %s, empty", how) << "txtUsername"
                                              << "cmdGet"
                                              << "wbHS" << byEnter << ""
                                              << "";
        // These characters have a meaning in an address: a bare & would start another parameter, #
        // would cut the query off and + may be read as a space. The outer spaces must survive too,
        // as %20, so the name is not trimmed.
        QTest::addRow("compare, %s, odd characters", how) << "txtUsername2"
                                                          << "cmdGet2"
                                                          << "wbc1" << byEnter << " a&b#c%d+e? "
                                                          << "%20a%26b%23c%25d%2Be%3F%20";
    }
}

void TestLookupWindow::shouldLookUpOnlyInItsOwnPanel()
{
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QString, view);
    QFETCH(bool, byEnter);
    QFETCH(QString, typed);
    QFETCH(QString, query);
    activateLookupWindow();
    auto *left = m_window->findChild<LookupController *>(QStringLiteral("leftLookups"));
    auto *compare = m_window->findChild<LookupController *>(QStringLiteral("compareLookups"));
    QVERIFY(left && compare);
    QSignalSpy leftLookingUp(left, &LookupController::lookingUp);
    QSignalSpy compareLookingUp(compare, &LookupController::lookingUp);

    auto *nameBox = control<NameBox>(qPrintable(box));
    // The click empties the box of its placeholder, so the typed text is the whole name.
    QTest::mouseClick(nameBox, Qt::LeftButton);
    QCOMPARE(nameBox->text(), QString());
    QTest::keyClicks(nameBox, typed);
    // Typing alone must not navigate; this also ensures that the single entry expected below comes
    // from Enter or the button.
    QVERIFY(navigationsSinceStart().isEmpty());
    if (byEnter)
        QTest::keyClick(nameBox, Qt::Key_Return);
    else
        QTest::mouseClick(control<QPushButton>(qPrintable(button)), Qt::LeftButton);

    // Written out in full instead of calling lookup(), so a change in the address format is
    // noticed. The two-argument arg() fills both places in one pass, so a "%20" within the query
    // is not taken for a place marker.
    const QString address = QStringLiteral("http://%1:81/~users/designs/peakboardpg.php?name=%2")
                                .arg(BuildConfig::serverHost(), query);
    const QList<Navigation> expected = {{view, address}};
    QCOMPARE(navigationsSinceStart(), expected);
    QCOMPARE(nameBox->text(), typed);
    // The panel that looked up tells so, with the name; the other is silent.
    const bool inLeft = view == QLatin1String("wbHS");
    // A reference, as a spy cannot be copied; it selects the panel expected to speak in this row.
    QSignalSpy &own = inLeft ? leftLookingUp : compareLookingUp;
    QCOMPARE((inLeft ? compareLookingUp : leftLookingUp).size(), 0);
    QCOMPARE(own.size(), 1);
    QCOMPARE(own.first().first().toString(), typed);
}

void TestLookupWindow::shouldNavigateOnlyOnTheEnterCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("looksUp");
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << "a" << false;
    QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << "7" << false;
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << " " << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b" << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b" << false;
    QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << "" << false;
    // Ctrl+M delivers the carriage-return code as Enter does: it is the code
    // that counts, not the key.
    QTest::newRow("ctrl+m") << int(Qt::Key_M) << int(Qt::ControlModifier) << "\r" << true;
}

void TestLookupWindow::shouldNavigateOnlyOnTheEnterCode()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, looksUp);
    activateLookupWindow();

    for (const char *name : {"txtUsername", "txtUsername2"}) {
        auto *box = control<NameBox>(name);
        // Focus is set without a click, so the placeholder stays in the box and is the name
        // expected in the lookup row.
        box->setFocus();
        // The event is built by hand so that its text is exactly the row's, whatever the key would
        // normally produce.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(box, &press);
    }
    const QString placeholder = LookupLayout::placeholderText();
    const QList<Navigation> expected =
        looksUp ? QList<Navigation>{{"wbHS", lookup(placeholder)}, {"wbc1", lookup(placeholder)}}
                : QList<Navigation>{};
    QCOMPARE(navigationsSinceStart(), expected);
}

void TestLookupWindow::shouldLeaveTheKeyCodeAsItCame()
{
    activateLookupWindow();
    auto *box = control<NameBox>("txtUsername2");
    // Heard after the window's own handler: every key reaches both with its
    // code, and the box types it as it came.
    QSignalSpy seenAfterWindow(box, &NameBox::characterTyped);

    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("Zo"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Backspace);

    // Held as numbers so that Enter (13) and Backspace (8) can be listed beside the letters.
    QList<quint16> codes;
    for (const QList<QVariant> &signal : std::as_const(seenAfterWindow))
        codes << signal.constFirst().value<char16_t>();
    QCOMPARE(codes, (QList<quint16>{'Z', 'o', 13, 8}));
    // The lookup took "Zo" when Enter came; the Backspace after it shortens only the box, to "Z",
    // and starts no second lookup.
    QCOMPARE(box->text(), QStringLiteral("Z"));
    const QList<Navigation> expected = {{"wbc1", lookup("Zo")}};
    QCOMPARE(navigationsSinceStart(), expected);
}

void TestLookupWindow::shouldLookUpAgainWithTheSameName()
{
    activateLookupWindow();
    auto *box = control<NameBox>("txtUsername");

    // Three ways to ask, with the text unchanged between them. Each must navigate: a check that
    // skips a name already shown would leave one entry instead of three, and the user could not
    // refresh the view.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::mouseClick(control<QPushButton>("cmdGet"), Qt::LeftButton);

    // The placeholder itself is looked up like any name.
    const Navigation once{"wbHS", lookup(LookupLayout::placeholderText())};
    QCOMPARE(navigationsSinceStart(), (QList<Navigation>{once, once, once}));
    QCOMPARE(box->text(), LookupLayout::placeholderText());
}

void TestLookupWindow::shouldLookUpAPastedNameWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("length");

    QTest::newRow("left, 100,000 characters") << "txtUsername"
                                              << "wbHS" << 100000;
    QTest::newRow("compare, a million characters") << "txtUsername2"
                                                   << "wbc1" << 1000000;
}

void TestLookupWindow::shouldLookUpAPastedNameWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, view);
    QFETCH(int, length);
    activateLookupWindow();
    QString name;
    // The piece is 14 characters long, so 7143 copies make 100,002, cut back to 100,000. It holds
    // spaces, an ampersand and a letter outside ASCII, so encoding is exercised along the whole
    // length.
    while (name.size() < length)
        name += QStringLiteral("Ann Lee Zo\u00EB & ");
    name.truncate(length);
    QGuiApplication::clipboard()->setText(name);

    auto *nameBox = control<NameBox>(qPrintable(box));
    QTest::mouseClick(nameBox, Qt::LeftButton);
    QTest::keyClick(nameBox, Qt::Key_V, Qt::ControlModifier);
    // Exactly the pasted length: the placeholder was cleared before the paste and the box cut
    // nothing off. Without this check, a shortened name would show only as two very long addresses
    // that differ.
    QCOMPARE(nameBox->text().size(), length);
    QTest::keyClick(nameBox, Qt::Key_Return);

    const QList<Navigation> expected = {{view, lookup(name)}};
    QCOMPARE(navigationsSinceStart(), expected);
}

// The near misses (other case, a trailing space, only the first word) must stay, since they could
// be names the user typed.
void TestLookupWindow::shouldClearPlaceholderOnClickByExactMatchOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("afterClick");
    QTest::newRow("placeholder") << "Username Here"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("lower case") << "username here"
                                << "username here";
    QTest::newRow("trailing space") << "Username Here "
                                    << "Username Here ";
    QTest::newRow("first word") << "Username"
                                << "Username";
    QTest::newRow("a name") << "Grimbold"
                            << "Grimbold";
}

void TestLookupWindow::shouldClearPlaceholderOnClickByExactMatchOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, afterClick);
    activateLookupWindow();

    for (const char *name : {"txtUsername", "txtUsername2"}) {
        auto *box = control<NameBox>(name);
        box->setText(text);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->text(), afterClick);
        // A second click on the box, now focused, must change nothing more, whether the first one
        // cleared it or left it alone.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->text(), afterClick);
    }
    QVERIFY(navigationsSinceStart().isEmpty());
}

void TestLookupWindow::shouldClearPlaceholderAgainOnceRetyped()
{
    activateLookupWindow();
    auto *box = control<NameBox>("txtUsername");
    auto *other = control<NameBox>("txtUsername2");

    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, LookupLayout::placeholderText());
    QCOMPARE(box->text(), LookupLayout::placeholderText());
    // The retyped placeholder is cleared like the first one: the text at the moment of the click
    // decides, not whether the box was cleared before.
    QTest::mouseClick(box, Qt::LeftButton);

    QCOMPARE(box->text(), QString());
    QCOMPARE(other->text(), LookupLayout::placeholderText());
}

void TestLookupWindow::shouldKeepPlaceholderWhenFocusedByKeyboard()
{
    activateLookupWindow();
    auto *box = control<NameBox>("txtUsername");
    // Gives focus as the Tab key would, with no mouse event. The text is read only once the focus
    // has arrived, or the check could pass before anything had happened.
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->text(), LookupLayout::placeholderText());
}

QELHS_TEST_MAIN(TestLookupWindow)
#include "tst_lookupwindow.moc"
