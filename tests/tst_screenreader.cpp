// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Runs on a session bus of its own (withsessionbus.sh), on which the
// desktop's real accessibility bus is started by the test, and on the
// display, where Qt's AT-SPI bridge lives. Set up as the program is.
#include "startup/processsetup.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

constexpr QLatin1String accessibilityBus("org.a11y.Bus");

// The accessibility bus's launcher, as the session bus would start it.
QString launcherProgram()
{
    const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("dbus-1/services/") +
                                                    accessibilityBus + QStringLiteral(".service"));
    QFile service(file);
    if (file.isEmpty() || !service.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    static const QRegularExpression execLine(QStringLiteral("^Exec=(\\S+)"),
                                             QRegularExpression::MultilineOption);
    const auto exec = execLine.match(QString::fromUtf8(service.readAll()));
    return exec.captured(1);
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void shouldExposeTheProgramToAnAccessibilityBusThatComesUpLater();
    void shouldLeaveTheUsersOwnChoice_data();
    void shouldLeaveTheUsersOwnChoice();

private:
    QDBusConnection bus() const { return QDBusConnection::sessionBus(); }
    bool accessibilityBusUp() const
    {
        return bus().interface()->isServiceRegistered(accessibilityBus);
    }
    QVariant status(const QString &property) const;

    QProcess m_launcher;
};

void TestScreenReader::initTestCase()
{
    QVERIFY2(bus().isConnected(), "no session bus: run under withsessionbus.sh");
    QVERIFY(bus().interface()->activatableServiceNames().value().contains(accessibilityBus));
    const QString platform = QGuiApplication::platformName();
    QVERIFY2(platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")),
             qPrintable(QStringLiteral("Qt's AT-SPI bridge is not on the platform ") + platform));
    // Keeping accessibility on starts nothing: the bus comes up only when
    // someone else starts it.
    QVERIFY(!accessibilityBusUp());
    QVERIFY(!QAccessible::isActive());
}

void TestScreenReader::cleanupTestCase()
{
    if (m_launcher.state() != QProcess::NotRunning) {
        m_launcher.terminate();
        QVERIFY(m_launcher.waitForFinished());
    }
}

QVariant TestScreenReader::status(const QString &property) const
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        accessibilityBus, QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << property;
    const QDBusMessage answer = bus().call(get);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return QVariant();
    return qvariant_cast<QDBusVariant>(answer.arguments().constFirst()).variant();
}

void TestScreenReader::shouldExposeTheProgramToAnAccessibilityBusThatComesUpLater()
{
    // As on a desktop that starts the bus only with a screen reader, which
    // sets its status a moment later, or never (not every assistive
    // technology does): the status says nothing runs.
    const QString launcher = launcherProgram();
    QVERIFY(!launcher.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Off the display, which other tests share: the launcher would announce
    // the bus there too.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_launcher.setProcessEnvironment(environment);
    m_launcher.start(launcher, {QStringLiteral("--a11y=0"), QStringLiteral("--screen-reader=0")});
    QVERIFY(m_launcher.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(accessibilityBusUp(), 30000);
    QCOMPARE(status(QStringLiteral("ScreenReaderEnabled")), QVariant(false));
    QCOMPARE(status(QStringLiteral("IsEnabled")), QVariant(false));

    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "Qt's accessibility did not come on with the accessibility bus",
                              15000);
}

void TestScreenReader::shouldLeaveTheUsersOwnChoice_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("expected");

    for (const char *variable :
         {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"}) {
        QTest::addRow("%s unset", variable)
            << QByteArray(variable) << QByteArray() << QByteArray("1");
        QTest::addRow("%s set by the user", variable)
            << QByteArray(variable) << QByteArray("0") << QByteArray("0");
    }
}

void TestScreenReader::shouldLeaveTheUsersOwnChoice()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, expected);

    const QByteArray before = qgetenv(variable.constData());
    if (given.isNull())
        qunsetenv(variable.constData());
    else
        qputenv(variable.constData(), given);
    ProcessSetup::keepAccessibilityOn();
    const QByteArray after = qgetenv(variable.constData());
    qputenv(variable.constData(), before);
    QCOMPARE(after, expected);
}

int main(int argc, char *argv[])
{
    ProcessSetup::keepAccessibilityOn();
    QApplication app(argc, argv);
    TestScreenReader test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenreader.moc"
