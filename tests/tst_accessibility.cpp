// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// What a screen reader gets of the windows' own controls, through Qt's
// accessible interfaces: every control's name and description, and the
// Compare button's caption as it changes.
#include "config/aboutprogram.h"
#include "testmain.h"
#include "update_window/frmupdate.h"
#include "widgets/webviewhost.h"
#include "windowtest.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>

namespace {

// What a screen reader reads, without the focus moving, of the pages that
// came into a web view's place: before Qt 6.8, the name of the notification
// that came into view inside the place and stays until the next, or empty
// where none has. From Qt 6.8 the place tells an announcement, which reaches
// a screen reader only on a real accessibility bus: there it is heard by
// tests/screenreader.sh (with announcements.py), on both Qt versions.
QString toldOf(QWidget *host)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessibleInterface *> nodes = {QAccessible::queryAccessibleInterface(host)};
    while (!nodes.isEmpty()) {
        QAccessibleInterface *node = nodes.takeFirst();
        if (node->role() == QAccessible::Notification && !node->state().invisible)
            return node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            nodes.append(node->child(i));
    }
#else
    Q_UNUSED(host);
#endif
    return QString();
}

} // namespace

// Checks what assistive technology is told about the controls of both windows. A test finds a
// widget by its object name, asks QAccessible for that widget's interface and compares the name,
// description or role it reports. Three tests are table-driven: the matching _data() slot fills
// the rows, and Qt Test runs the test once per row, with init() before it. The last test goes
// beyond fixed texts: it types a lookup, has the RecordingWebView report an arrived page, and
// reads what the WebViewHost announces.
class TestAccessibility : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void shouldNameAndDescribeEveryControl_data();
    void shouldNameAndDescribeEveryControl();
    void shouldAnnounceTheCompareButtonsCurrentCaption();
    void shouldPresentEachWebViewAsANamedPanel_data();
    void shouldPresentEachWebViewAsANamedPanel();
    void shouldTellOfAPageThatCameInWithoutMovingTheFocus_data();
    void shouldTellOfAPageThatCameInWithoutMovingTheFocus();
};

void TestAccessibility::init()
{
    // Qt Test calls a single init(), found by name on the test class, so the base's set-up runs
    // only because it is called from here.
    WindowTest::init();
    // On failure QVERIFY returns from init() at once, and Qt Test then skips the test body for
    // that row.
    QVERIFY(startLookupWindow());
    m_updateWindow->show();
}

void TestAccessibility::shouldNameAndDescribeEveryControl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    for (const char *control : {"txtUsername", "txtUsername2"})
        QTest::addRow("%s", control) << "frmQelHS" << control << "";
    QTest::newRow("cmdGet") << "frmQelHS"
                            << "cmdGet"
                            << "Get";
    QTest::newRow("cmdGet2") << "frmQelHS"
                             << "cmdGet2"
                             << "Get";
    QTest::newRow("cmdCompare") << "frmQelHS"
                                << "cmdCompare"
                                << "Compare";
    QTest::newRow("wbHS") << "frmQelHS"
                          << "wbHS"
                          << "";
    QTest::newRow("wbc1") << "frmQelHS"
                          << "wbc1"
                          << "";
    QTest::newRow("cmdUpdate") << "frmUpdate"
                               << "cmdUpdate"
                               << "Update";
    QTest::newRow("cmdClose") << "frmUpdate"
                              << "cmdClose"
                              << "Close";
    QTest::newRow("Label2") << "frmUpdate"
                            << "Label2"
                            << QStringLiteral("You'r Version is: %1").arg(AboutProgram::version());
    for (const char *control : {"wb", "Label1", "Label6", "Line1", "Shape1"})
        QTest::addRow("%s", control) << "frmUpdate" << control << "";
}

void TestAccessibility::shouldNameAndDescribeEveryControl()
{
    QFETCH(QString, window);
    // This local variable hides the inherited control() helper, which is why the widget is looked
    // up with findChild() below.
    QFETCH(QString, control);
    QFETCH(QString, name);

    // Any value other than "frmQelHS" selects the update window, so a misspelt window shows up as
    // a control that isn't found.
    QWidget *top = window == QLatin1String("frmQelHS") ? static_cast<QWidget *>(m_window)
                                                       : m_updateWindow->window();
    QWidget *widget = top->findChild<QWidget *>(control);
    QVERIFY(widget);
    // Qt owns the interface and keeps it in its cache; it must not be deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    const QString announced = accessible->text(QAccessible::Name);
    QVERIFY2(!announced.isEmpty(), qPrintable(control));
    if (!name.isEmpty())
        QCOMPARE(announced, name);
    QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(control));
    // The prefix matches both "txtUsername" and "txtUsername2"; other rows end here.
    if (control.startsWith(QLatin1String("txtUsername"))) {
        // A name box says what to type, whatever text it holds.
        QVERIFY(announced.contains(QLatin1String("Player name")));
        QVERIFY(accessible->text(QAccessible::Description).startsWith(QLatin1String("Type")));
    }
}

void TestAccessibility::shouldAnnounceTheCompareButtonsCurrentCaption()
{
    QWidget *button = control("cmdCompare");
    // Goes through the menu action instead of a click, so the caption has to follow the panel
    // however it is toggled.
    m_window->findChild<QAction *>(QStringLiteral("mnuCompare"))->trigger();
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             QStringLiteral("Hide"));
}

void TestAccessibility::shouldPresentEachWebViewAsANamedPanel_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("wbHS") << "wbHS"
                          << "High scores";
    QTest::newRow("wbc1") << "wbc1"
                          << "High scores to compare";
    QTest::newRow("wb") << "wb"
                        << "Update notes";
}

void TestAccessibility::shouldPresentEachWebViewAsANamedPanel()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    QWidget *host = control == QLatin1String("wb")
                        ? m_updateWindow->window()->findChild<QWidget *>(control)
                        : m_window->findChild<QWidget *>(control);
    QVERIFY(host);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(host);
    // A screen reader speaks a panel's name as the focus comes into it, and
    // passes over a plain container's.
    QCOMPARE(accessible->role(), QAccessible::Grouping);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TestAccessibility::shouldTellOfAPageThatCameInWithoutMovingTheFocus_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heard");

    QTest::newRow("a page, by its title") << "txtUsername"
                                          << "wbHS" << true << "High scores: Ann Lee"
                                          << "High scores: Ann Lee";
    QTest::newRow("in the compare panel") << "txtUsername2"
                                          << "wbc1" << true << "High scores: Grimbold"
                                          << "High scores: Grimbold";
    QTest::newRow("a page without a title, by its panel") << "txtUsername"
                                                          << "wbHS" << true << ""
                                                          << "High scores";
    // The title passed with a failed load must not be heard: the panel's name and the failure are
    // announced in its place.
    QTest::newRow("a page that could not be loaded") << "txtUsername"
                                                     << "wbHS" << false << "games.valtrio.example"
                                                     << "High scores: the page could not be loaded";
}

void TestAccessibility::shouldTellOfAPageThatCameInWithoutMovingTheFocus()
{
    QFETCH(QString, box);
    QFETCH(QString, panel);
    QFETCH(bool, loaded);
    QFETCH(QString, title);
    QFETCH(QString, heard);

    // init() has started the window.
    QVERIFY(makeActive(m_window));
    auto *nameBox = m_window->findChild<QLineEdit *>(box);
    QVERIFY(nameBox);
    auto *host = m_window->findChild<WebViewHost *>(panel);
    auto *view = dynamic_cast<RecordingWebView *>(host->view());
    QVERIFY(view);
    // What a screen reader reads after each step: nothing of the blank page
    // that the view starts with, nor of a lookup whose page has not come in.
    QStringList told;
    view->arrive(true, QString());
    told << toldOf(host);
    QTest::mouseClick(nameBox, Qt::LeftButton);
    QTest::keyClicks(nameBox, QStringLiteral("Ann Lee"));
    QTest::keyClick(nameBox, Qt::Key_Return);
    told << toldOf(host);
    view->arrive(loaded, title);
    told << toldOf(host);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(told, (QStringList{QString(), QString(), heard}));
#endif
    QCOMPARE(QApplication::focusWidget(), nameBox);
}

// Defines main(), whose exit code is the result of qExec(): zero when no test failed.
QELHS_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
