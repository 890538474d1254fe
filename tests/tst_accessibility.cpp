// SPDX-License-Identifier: MIT
// What a screen reader gets of the windows' own controls, through Qt's
// accessible interfaces: every control's name and description, and the
// Compare button's caption as it changes.
#include "config/buildconfig.h"
#include "testmain.h"
#include "update_window/frmupdate.h"
#include "windowtest.h"

#include <QAccessible>
#include <QAction>

class TestAccessibility : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void shouldNameAndDescribeEveryControl_data();
    void shouldNameAndDescribeEveryControl();
    void shouldAnnounceTheCompareButtonsCurrentCaption();
};

void TestAccessibility::init()
{
    WindowTest::init();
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
                            << QStringLiteral("You'r Version is: %1").arg(BuildConfig::version());
    for (const char *control : {"wb", "Label1", "Label6", "Line1", "Shape1"})
        QTest::addRow("%s", control) << "frmUpdate" << control << "";
}

void TestAccessibility::shouldNameAndDescribeEveryControl()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);

    QWidget *top = window == QLatin1String("frmQelHS") ? static_cast<QWidget *>(m_window)
                                                       : m_updateWindow->window();
    QWidget *widget = top->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    const QString announced = accessible->text(QAccessible::Name);
    QVERIFY2(!announced.isEmpty(), qPrintable(control));
    if (!name.isEmpty())
        QCOMPARE(announced, name);
    QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(control));
    if (control.startsWith(QLatin1String("txtUsername"))) {
        // A name box says what to type, whatever text it holds.
        QVERIFY(announced.contains(QLatin1String("Player name")));
        QVERIFY(accessible->text(QAccessible::Description).startsWith(QLatin1String("Type")));
    }
}

void TestAccessibility::shouldAnnounceTheCompareButtonsCurrentCaption()
{
    QWidget *button = control("cmdCompare");
    m_window->findChild<QAction *>(QStringLiteral("mnuCompare"))->trigger();
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             QStringLiteral("Hide"));
}

QELHS_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
