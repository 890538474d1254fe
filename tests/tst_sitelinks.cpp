// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The Websites menu and File > Update, with a recording browser launcher:
// one opener process per choice, handed the address as one argument, and a
// site that cannot be opened said so without ending the program.
#include "config/serveraddress.h"
#include "config/buildconfig.h"
#include "desktop/shellbrowserlauncher.h"
#include "testmain.h"
#include "update_window/frmupdate.h"
#include "windowtest.h"

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

class TestSiteLinks : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void shouldStartOneProcessPerChoice_data();
    void shouldStartOneProcessPerChoice();
    void shouldSayWhyASiteCannotBeOpenedAndGoOn();
    void shouldShowTheUpdateWindowFromTheFileMenu();
    void shouldHandTheAddressToTheDesktopOpenerAsOneArgument();

private:
    QAction *item(const char *name) const
    {
        return m_window->findChild<QAction *>(QString::fromLatin1(name));
    }
};

void TestSiteLinks::init()
{
    WindowTest::init();
    QVERIFY(startLookupWindow());
}

void TestSiteLinks::shouldStartOneProcessPerChoice_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("address");

    QTest::newRow("Visit Valtrio") << "mnuValtrio" << BuildConfig::homePageAddress();
    QTest::newRow("Visit Temrick's Site")
        << "mnuTemrick" << QStringLiteral("http://%1:81").arg(BuildConfig::serverHost());
    QTest::newRow("Visit The Cindermarch") << "mnuCDM" << BuildConfig::communitySiteAddress();
    QTest::newRow("Visit Grimwarden") << "mnuGrimwarden" << BuildConfig::fanSiteAddress();
}

void TestSiteLinks::shouldStartOneProcessPerChoice()
{
    QFETCH(QString, item);
    QFETCH(QString, address);
    QVERIFY(address.startsWith(QLatin1String("http://")));

    QAction *action = m_window->findChild<QAction *>(item);
    const int navigations = m_fakes->webViews.navigations.size();
    action->trigger();
    action->trigger();

    const QStringList expected = {address, address};
    QCOMPARE(m_fakes->browser.started, expected);
    QVERIFY(m_fakes->messages.warnings.isEmpty());
    // Opening a site leaves both panels as they were.
    QCOMPARE(m_fakes->webViews.navigations.size(), navigations);
}

void TestSiteLinks::shouldSayWhyASiteCannotBeOpenedAndGoOn()
{
    m_fakes->browser.failure = QStringLiteral("No such program");

    item("mnuCDM")->trigger();

    QCOMPARE(m_fakes->messages.warnings.size(), 1);
    const QString warning = m_fakes->messages.warnings.first();
    QVERIFY2(warning.contains(BuildConfig::communitySiteAddress()), qPrintable(warning));
    QVERIFY2(warning.contains(QLatin1String("No such program")), qPrintable(warning));
    QVERIFY(m_fakes->errors.reasons.isEmpty());
    QVERIFY(m_window->isVisible());

    m_fakes->browser.failure.clear();
    item("mnuValtrio")->trigger();
    QCOMPARE(m_fakes->browser.started.size(), 2);
    QCOMPARE(m_fakes->messages.warnings.size(), 1);
}

void TestSiteLinks::shouldShowTheUpdateWindowFromTheFileMenu()
{
    const QString notes = ServerAddress::updateNotes(BuildConfig::serverHost());
    item("mnuUpdate")->trigger();
    QPointer<frmUpdate> window = m_updateWindow->window();
    QVERIFY(window && window->isVisible());

    item("mnuUpdate")->trigger();
    QCOMPARE(m_updateWindow->window(), window.data());
    QCOMPARE(m_fakes->browser.started, QStringList());
    QCOMPARE(m_fakes->webViews.navigations.count({"wb", notes}), 1);

    // The lookup window goes on working while the update window is open.
    m_window->findChild<QAction *>("mnuCompare")->trigger();
    QCOMPARE(control<QPushButton>("cmdCompare")->text(), QStringLiteral("Hide"));

    window->close();
    QTRY_VERIFY(!window);
    item("mnuUpdate")->trigger();
    QVERIFY(m_updateWindow->window() && m_updateWindow->window()->isVisible());
    QCOMPARE(m_fakes->webViews.navigations.count({"wb", notes}), 2);
}

void TestSiteLinks::shouldHandTheAddressToTheDesktopOpenerAsOneArgument()
{
#if !defined(Q_OS_LINUX)
    QSKIP("the stand-in opener is a shell script");
#else
    // A stand-in for the desktop's opener, found first on PATH, notes its
    // arguments one per line and "--" after them, in one write, so that two
    // openers running at once do not mix their lines.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("opened.log"));
    const QString opener = dir.filePath(ShellBrowserLauncher::opener());
    QFile script(opener);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" -- >> '%1'\n").arg(log).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit() + ':' + path);

    ShellBrowserLauncher launcher;
    QStringList failures;
    const auto failed = [&failures](const QString &reason) { failures << reason; };
    const QString address = QStringLiteral("http://grimwarden.example/qel/?a=1&b=2 3;$(true)");
    launcher.open(address, this, failed);
    launcher.open(BuildConfig::homePageAddress(), this, failed);
    qputenv("PATH", path);

    auto logged = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString expected =
        address + QStringLiteral("\n--\n") + BuildConfig::homePageAddress() + QStringLiteral("\n--\n");
    QTRY_COMPARE(logged().size(), expected.size());
    // The two starts may finish in either order.
    QVERIFY2(logged() == expected || logged() == BuildConfig::homePageAddress() +
                                                     QStringLiteral("\n--\n") + address +
                                                     QStringLiteral("\n--\n"),
             qPrintable(logged()));

    // Both end well.
    QTRY_VERIFY(launcher.findChildren<QProcess *>().isEmpty());
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));

    // With no opener to be found the start fails, and says why.
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    launcher.open(address, this, failed);
    qputenv("PATH", path);
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures.first().contains(ShellBrowserLauncher::opener()),
             qPrintable(failures.first()));
#endif
}

QELHS_TEST_MAIN(TestSiteLinks)
#include "tst_sitelinks.moc"
