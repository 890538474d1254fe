// SPDX-License-Identifier: MIT
// Runs on a session bus of its own (withsessionbus.sh), with the desktop's
// real AT-SPI status service started and stopped by each case.
#include "startup/processsetup.h"
#include "startup/screenreader.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>

namespace {

const QString statusService = QStringLiteral("org.a11y.Bus");
const char flagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
const char alwaysOnVariable[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
const QByteArray pageFlag = "--force-renderer-accessibility";

// The status service's program, as the session bus would start it.
QString launcherProgram()
{
    const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("dbus-1/services/") + statusService +
                                                    QStringLiteral(".service"));
    QFile service(file);
    if (file.isEmpty() || !service.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const auto exec =
        QRegularExpression(QStringLiteral("^Exec=(\\S+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(service.readAll()));
    return exec.captured(1);
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldReadTheStatusAsAScreenReaderSetsIt_data();
    void shouldReadTheStatusAsAScreenReaderSetsIt();
    void shouldNotStartTheStatusServiceToAsk();
    void shouldGiveUpOnAStatusServiceThatDoesNotAnswer();
    void shouldFindNoneWithoutASessionBus();
    void shouldTellTheEngineOnlyWhenAScreenReaderRuns_data();
    void shouldTellTheEngineOnlyWhenAScreenReaderRuns();
    void shouldHaveTheEngineFollowQtsAccessibilityLater_data();
    void shouldHaveTheEngineFollowQtsAccessibilityLater();
    void shouldLeaveTheUsersOwnChoiceOfPageAccessibility_data();
    void shouldLeaveTheUsersOwnChoiceOfPageAccessibility();

private:
    QDBusConnection bus() const { return QDBusConnection::sessionBus(); }
    bool statusServiceUp() const { return bus().interface()->isServiceRegistered(statusService); }
    bool startStatusService();
    bool setStatus(const QString &property, bool on);

    QProcess m_launcher;
    QString m_launcherProgram;
};

void TestScreenReader::initTestCase()
{
    // The cases need a bus of their own, on which the status service can be
    // started on demand, as on a desktop.
    QVERIFY2(bus().isConnected(), "no session bus: run under withsessionbus.sh");
    QVERIFY(bus().interface()->activatableServiceNames().value().contains(statusService));
    QVERIFY(!statusServiceUp());
    qunsetenv(alwaysOnVariable);
    m_launcherProgram = launcherProgram();
    QVERIFY(!m_launcherProgram.isEmpty());
}

void TestScreenReader::cleanup()
{
    qunsetenv(alwaysOnVariable);
    if (m_launcher.state() != QProcess::NotRunning) {
        ::kill(pid_t(m_launcher.processId()), SIGCONT);
        m_launcher.terminate();
        QVERIFY(m_launcher.waitForFinished());
    }
    QTRY_VERIFY(!statusServiceUp());
}

bool TestScreenReader::startStatusService()
{
    // Neither an assistive technology nor the desktop's settings have asked
    // for accessibility yet.
    m_launcher.start(m_launcherProgram,
                     {QStringLiteral("--a11y=0"), QStringLiteral("--screen-reader=0")});
    return m_launcher.waitForStarted();
}

bool TestScreenReader::setStatus(const QString &property, bool on)
{
    QDBusMessage set = QDBusMessage::createMethodCall(
        statusService, QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << property << QVariant::fromValue(QDBusVariant(on));
    return bus().call(set).type() == QDBusMessage::ReplyMessage;
}

void TestScreenReader::shouldReadTheStatusAsAScreenReaderSetsIt_data()
{
    QTest::addColumn<bool>("isEnabled");
    QTest::addColumn<bool>("screenReaderEnabled");
    QTest::addColumn<bool>("running");

    QTest::newRow("nothing asked") << false << false << false;
    QTest::newRow("a screen reader, as Orca sets it") << true << true << true;
    QTest::newRow("a screen reader alone") << false << true << true;
    QTest::newRow("another assistive technology") << true << false << true;
}

void TestScreenReader::shouldReadTheStatusAsAScreenReaderSetsIt()
{
    QFETCH(bool, isEnabled);
    QFETCH(bool, screenReaderEnabled);
    QFETCH(bool, running);

    QVERIFY(startStatusService());
    QTRY_VERIFY_WITH_TIMEOUT(statusServiceUp(), 30000);
    QVERIFY(setStatus(QStringLiteral("IsEnabled"), isEnabled));
    QVERIFY(setStatus(QStringLiteral("ScreenReaderEnabled"), screenReaderEnabled));
    QCOMPARE(ScreenReader::isRunning(bus(), ScreenReader::statusTimeoutMs), running);
    QCOMPARE(ScreenReader::isRunning(), running);
}

void TestScreenReader::shouldNotStartTheStatusServiceToAsk()
{
    QVERIFY(!ScreenReader::isRunning());
    // Asked with the bus's own default, the question would have started it.
    QVERIFY(!statusServiceUp());
}

void TestScreenReader::shouldGiveUpOnAStatusServiceThatDoesNotAnswer()
{
    QVERIFY(startStatusService());
    QTRY_VERIFY_WITH_TIMEOUT(statusServiceUp(), 30000);
    QVERIFY(setStatus(QStringLiteral("ScreenReaderEnabled"), true));
    ::kill(pid_t(m_launcher.processId()), SIGSTOP);

    QElapsedTimer waited;
    waited.start();
    QVERIFY(!ScreenReader::isRunning(bus(), 100));
    // The bus's own default would be 25 s.
    QVERIFY2(waited.elapsed() < 10000, qPrintable(QString::number(waited.elapsed())));
}

void TestScreenReader::shouldFindNoneWithoutASessionBus()
{
    // What the program uses where no session bus is announced.
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("disabled:"), QStringLiteral("none"));
    QVERIFY(!none.isConnected());
    QVERIFY(!ScreenReader::isRunning(none, ScreenReader::statusTimeoutMs));
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

void TestScreenReader::shouldTellTheEngineOnlyWhenAScreenReaderRuns_data()
{
    QTest::addColumn<bool>("statusService");
    QTest::addColumn<bool>("screenReaderEnabled");
    QTest::addColumn<bool>("alwaysOn");
    QTest::addColumn<bool>("told");

    QTest::newRow("no status service") << false << false << false << false;
    QTest::newRow("none running") << true << false << false << false;
    QTest::newRow("a screen reader") << true << true << false << true;
    QTest::newRow("Qt's accessibility always on") << false << false << true << true;
}

void TestScreenReader::shouldTellTheEngineOnlyWhenAScreenReaderRuns()
{
    QFETCH(bool, statusService);
    QFETCH(bool, screenReaderEnabled);
    QFETCH(bool, alwaysOn);
    QFETCH(bool, told);

    if (statusService) {
        QVERIFY(startStatusService());
        QTRY_VERIFY_WITH_TIMEOUT(statusServiceUp(), 30000);
        QVERIFY(setStatus(QStringLiteral("ScreenReaderEnabled"), screenReaderEnabled));
    }
    if (alwaysOn)
        qputenv(alwaysOnVariable, "1");
    qunsetenv(flagsVariable);
    ProcessSetup::limitEngineMemory();
    const QByteArray memoryFlags = qgetenv(flagsVariable);
    QVERIFY(!memoryFlags.isEmpty());

    ProcessSetup::followScreenReader();
    const QByteArray flags = qgetenv(flagsVariable);
    QCOMPARE(flags, told ? memoryFlags + ' ' + pageFlag : memoryFlags);
}

void TestScreenReader::shouldHaveTheEngineFollowQtsAccessibilityLater_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("unset") << QByteArray() << QByteArray("1");
    QTest::newRow("turned off by the user") << QByteArray("0") << QByteArray("0");
}

void TestScreenReader::shouldHaveTheEngineFollowQtsAccessibilityLater()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, expected);

    const char variable[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
    if (given.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, given);
    ProcessSetup::followScreenReader();
    QCOMPARE(qgetenv(variable), expected);
}

void TestScreenReader::shouldLeaveTheUsersOwnChoiceOfPageAccessibility_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("none") << QByteArray() << pageFlag;
    QTest::newRow("others") << QByteArray("--js-flags=\"--lite-mode\"")
                            << QByteArray("--js-flags=\"--lite-mode\" ") + pageFlag;
    QTest::newRow("already on") << QByteArray("--a ") + pageFlag << QByteArray("--a ") + pageFlag;
    QTest::newRow("turned off") << QByteArray("--disable-renderer-accessibility --b")
                                << QByteArray("--disable-renderer-accessibility --b");
}

void TestScreenReader::shouldLeaveTheUsersOwnChoiceOfPageAccessibility()
{
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, expected);

    QCOMPARE(ProcessSetup::withPageAccessibility(flags), expected);
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
