// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// What the program leaves off its terminal: what Qt and the web engine
// report as a matter of course, by its exact text, goes no further; any
// other warning, and a fatal message whatever it says, still reaches the
// terminal.

#include "startup/quietterminal.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// What reached the terminal.
QStringList &reached()
{
    static QStringList messages;
    return messages;
}

void terminal(QtMsgType, const QMessageLogContext &, const QString &message)
{
    reached().append(message);
}

QString noReply()
{
    return QStringLiteral(
        "\"org.freedesktop.DBus.Error.NoReply\" \"Did not receive a reply. Possible causes "
        "include: the remote application did not send a reply, the message bus security policy "
        "blocked the reply, the reply timeout expired, or the network connection was broken.\"");
}

} // namespace

class TestQuietTerminal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void shouldLeaveOutOnlyWhatIsExpected_data();
    void shouldLeaveOutOnlyWhatIsExpected();
};

void TestQuietTerminal::initTestCase()
{
    qunsetenv("QT_LOGGING_RULES");
    qunsetenv("QT_LOGGING_CONF");
    // No logging rules of the user's own on this machine either.
    static QTemporaryDir config;
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The terminal's handler stands where Qt's own would.
    qInstallMessageHandler(terminal);
    QuietTerminal::install();
}

void TestQuietTerminal::cleanupTestCase()
{
    qInstallMessageHandler(nullptr);
}

void TestQuietTerminal::shouldLeaveOutOnlyWhatIsExpected_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("printed");
    QTest::newRow("no OpenGL") << QStringLiteral("QXcbIntegration: Cannot create platform OpenGL "
                                                 "context, neither GLX nor EGL are enabled")
                               << false;
    QTest::newRow("Vulkan") << QStringLiteral("Failed to create Vulkan instance: -9") << false;
    // As Qt's bridge writes it, two spaces after its name.
    QTest::newRow("screen reader late")
        << QStringLiteral("QSpiApplication::keyEventError  ") + noReply() << false;
    QTest::newRow("other bridge error")
        << QStringLiteral(
               "QSpiApplication::keyEventError  \"org.freedesktop.DBus.Error.AccessDenied\" "
               "\"Rejected send message\"")
        << true;
    QTest::newRow("no reply elsewhere") << QStringLiteral("QDBusConnection: ") + noReply() << true;
    QTest::newRow("real warning") << QStringLiteral("QFile::remove: Empty or null file name")
                                  << true;
}

void TestQuietTerminal::shouldLeaveOutOnlyWhatIsExpected()
{
    QFETCH(QString, message);
    QFETCH(bool, printed);
    reached().clear();
    qWarning("%s", qPrintable(message));
    QCOMPARE(reached(), printed ? QStringList{message} : QStringList());
}

QTEST_GUILESS_MAIN(TestQuietTerminal)
#include "tst_quietterminal.moc"
