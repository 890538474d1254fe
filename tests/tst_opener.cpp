// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The desktop's opener as the site links start it: a stand-in opener, found
// first on PATH, ends as a real one can, and the program says so; one that
// still runs when the program ends runs on. It is handed standard input,
// output and error only, none of them the program's, and what it prints
// does not reach the program's terminal.

#include "config/buildconfig.h"
#include "desktop/shellbrowserlauncher.h"
#include "testmain.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString opener = ShellBrowserLauncher::opener();

QString contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Opens address as the program does, in a process of its own, and ends as
// soon as the opener has started; for shouldLeaveARunningOpenerRunning().
int runChild(const QString &address, const QString &log)
{
    ShellBrowserLauncher launcher;
    launcher.open(address, &launcher,
                  [](const QString &reason) { qWarning("failed: %s", qPrintable(reason)); });
    return QTest::qWaitFor([&] { return contentsOf(log).contains(QLatin1String("started")); }) ? 0
                                                                                               : 2;
}

#if defined(Q_OS_UNIX)
// What the stand-in opener of shouldHandTheOpenerNoFileOfTheProgram() runs:
// writes each file descriptor it was given to log, one a line, with what it
// is where the system tells ("0 /dev/null", "5 socket:[1234]").
int listFiles(const char *log)
{
    QByteArray listing;
    const long limit = ::sysconf(_SC_OPEN_MAX);
    for (long fd = 0; fd < (limit > 0 ? limit : 1024); ++fd) {
        if (::fcntl(int(fd), F_GETFD) == -1)
            continue;
        listing += QByteArray::number(qlonglong(fd)) + ' ';
#if defined(Q_OS_LINUX)
        char target[1024];
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(qlonglong(fd));
        const ssize_t length = ::readlink(link.constData(), target, sizeof target);
        listing += length > 0 ? QByteArray(target, int(length)) : QByteArray("?");
#else
        listing += '?';
#endif
        listing += '\n';
    }
    QFile file(QFile::decodeName(log));
    return file.open(QIODevice::WriteOnly) && file.write(listing) == listing.size() ? 0 : 2;
}
#endif

} // namespace

class TestOpener : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shouldSayWhyTheOpenerFailed_data();
    void shouldSayWhyTheOpenerFailed();
    void shouldNameTheSiteWhenTheOpenerEndsWithAFailure();
    void shouldLeaveARunningOpenerRunningWhenTheProgramEnds();
    void shouldStartTheOpenerWithTheUsersEnvironment();
    void shouldHandTheOpenerNoFileOfTheProgram();
    void shouldKeepWhatTheOpenerPrintsOffTheProgramsTerminal();

private:
    // Puts a stand-in opener running body (a shell script) on PATH; with
    // executable false it is there but cannot be run, with an empty body it
    // is not there at all.
    void installOpener(const QString &body, bool executable = true);

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_path;
};

void TestOpener::init()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    QSKIP("the stand-in opener is a shell script named xdg-open");
#endif
    WindowTest::init();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The stand-in is all there is on PATH, so that the desktop's own opener
    // never runs; the scripts use only the shell's own commands.
    m_path = qgetenv("PATH");
    qputenv("PATH", m_dir->path().toLocal8Bit());
}

void TestOpener::cleanup()
{
    if (!m_path.isNull())
        qputenv("PATH", m_path);
    m_dir.reset();
    WindowTest::cleanup();
}

void TestOpener::installOpener(const QString &body, bool executable)
{
    if (body.isEmpty())
        return;
    QFile script(m_dir->filePath(opener));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body.toUtf8() + '\n');
    script.close();
    if (executable)
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
}

void TestOpener::shouldSayWhyTheOpenerFailed_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("executable");
    // What the reason says, in order; none when the opener ends well.
    QTest::addColumn<QStringList>("reason");

    QTest::newRow("opened") << "exit 0" << true << QStringList();
    QTest::newRow("no browser set up")
        << "exit 3" << true << QStringList{opener, "status 3", "no program"};
    QTest::newRow("the browser failed") << "exit 4" << true << QStringList{opener, "status 4"};
    QTest::newRow("killed") << "kill -KILL $$" << true << QStringList{opener, "abnormally"};
    QTest::newRow("not executable") << "exit 0" << false << QStringList{opener, "not found"};
    QTest::newRow("missing") << "" << true << QStringList{opener, "not found"};
}

void TestOpener::shouldSayWhyTheOpenerFailed()
{
    QFETCH(QString, body);
    QFETCH(bool, executable);
    QFETCH(QStringList, reason);
    installOpener(body, executable);

    ShellBrowserLauncher launcher;
    QStringList failures;
    launcher.open(BuildConfig::homePageAddress(), this,
                  [&](const QString &why) { failures << why; });
    // It is never waited for: open() returns before the opener ends.
    QTRY_VERIFY(launcher.findChildren<QProcess *>().isEmpty());

    if (reason.isEmpty()) {
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        return;
    }
    QCOMPARE(failures.size(), 1);
    qsizetype at = 0;
    for (const QString &part : std::as_const(reason)) {
        at = failures.first().indexOf(part, at);
        QVERIFY2(at >= 0, qPrintable(failures.first() + QStringLiteral(" lacks ") + part));
    }
}

void TestOpener::shouldNameTheSiteWhenTheOpenerEndsWithAFailure()
{
    installOpener(QStringLiteral("exit 3"));
    ShellBrowserLauncher launcher;
    const Platform platform{m_fakes->webViews, m_fakes->messages, launcher, m_fakes->errors};
    UpdateWindowInstance updateWindow(platform);
    frmQelHS window(platform, updateWindow);
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.findChild<QAction *>(QStringLiteral("mnuCDM"))->trigger();
    QTRY_COMPARE(m_fakes->messages.warnings.size(), 1);
    const QString warning = m_fakes->messages.warnings.first();
    QVERIFY2(warning.contains(BuildConfig::communitySiteAddress()), qPrintable(warning));
    QVERIFY2(warning.contains(QLatin1String("status 3")), qPrintable(warning));
    // A sentence, with its full stop.
    QVERIFY2(warning.endsWith(QLatin1String(").")), qPrintable(warning));
    QVERIFY(m_fakes->errors.reasons.isEmpty());
    QVERIFY(window.isVisible());
}

void TestOpener::shouldLeaveARunningOpenerRunningWhenTheProgramEnds()
{
#if defined(Q_OS_UNIX)
    // The stand-in opener waits for a line on a pipe; writing to the pipe
    // fails at once if it has no reader, that is, if the opener is gone.
    const QString pipe = m_dir->filePath(QStringLiteral("go"));
    const QString log = m_dir->filePath(QStringLiteral("log"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    installOpener(QStringLiteral("echo started >> '%1'; read line < '%2'; echo \"$1\" >> '%1'")
                      .arg(log, pipe));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child ends with the opener's process object let go on purpose.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), BuildConfig::fanSiteAddress(), log});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Neither killed nor warned about ("QProcess: Destroyed while process
    // ... is still running").
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardError()), QString());

    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY2(fd >= 0, "the opener did not outlive the program");
    QCOMPARE(::write(fd, "go\n", 3), ssize_t(3));
    ::close(fd);
    QTRY_COMPARE(contentsOf(log),
                 QStringLiteral("started\n") + BuildConfig::fanSiteAddress() + QLatin1Char('\n'));
#endif
}

void TestOpener::shouldStartTheOpenerWithTheUsersEnvironment()
{
#if defined(Q_OS_UNIX)
    // The shell's own export lists what the opener was given.
    const QString log = m_dir->filePath(QStringLiteral("environment"));
    installOpener(QStringLiteral("export -p > '%1'").arg(log));
    ShellBrowserLauncher launcher;
    launcher.open(BuildConfig::homePageAddress(), this, [](const QString &) {});
    QTRY_VERIFY(launcher.findChildren<QProcess *>().isEmpty());
    const QString given = contentsOf(log);
    const auto has = [&given](const char *name) {
        return given.contains(QStringLiteral("export %1=").arg(QLatin1String(name)));
    };
    QVERIFY2(has("PATH"), qPrintable(given));
    // What the user set stands, even where the program would have set it.
    QVERIFY2(has("QT_XCB_GL_INTEGRATION"), qPrintable(given));
    // What the program set for itself (main() below left these unset) does
    // not reach the browser.
    for (const char *own :
         {"QT_QUICK_BACKEND", "QTWEBENGINE_CHROMIUM_FLAGS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
          "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"}) {
        QVERIFY2(qEnvironmentVariableIsSet(own), own);
        QVERIFY2(!has(own), qPrintable(QLatin1String(own) + QLatin1Char('\n') + given));
    }
    if (qgetenv("DBUS_SESSION_BUS_ADDRESS") == "disabled:")
        QVERIFY2(!has("DBUS_SESSION_BUS_ADDRESS"), qPrintable(given));
#endif
}

void TestOpener::shouldHandTheOpenerNoFileOfTheProgram()
{
#if defined(Q_OS_UNIX)
    // Files the program holds open without close-on-exec, as the web
    // engine holds its sockets and shared memory.
    int sockets[2] = {-1, -1};
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    const int file = ::open(QFile::encodeName(m_dir->path()).constData(), O_RDONLY);
    QVERIFY(file >= 0);
    const auto closeAll = qScopeGuard([&] {
        ::close(sockets[0]);
        ::close(sockets[1]);
        ::close(file);
    });

    const QString log = m_dir->filePath(QStringLiteral("files"));
    installOpener(QStringLiteral("exec '%1' --list-files '%2'")
                      .arg(QCoreApplication::applicationFilePath(), log));
    ShellBrowserLauncher launcher;
    QStringList failures;
    launcher.open(BuildConfig::homePageAddress(), this,
                  [&](const QString &why) { failures << why; });
    QTRY_VERIFY(launcher.findChildren<QProcess *>().isEmpty());
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));

    QMap<int, QString> given;
    for (const QString &line : contentsOf(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        given.insert(line.section(QLatin1Char(' '), 0, 0).toInt(),
                     line.section(QLatin1Char(' '), 1));
    const QString listing = contentsOf(log);
    QVERIFY2(given.size() == 3 && given.contains(0) && given.contains(1) && given.contains(2),
             qPrintable(QStringLiteral("The opener was given:\n") + listing));
#if defined(Q_OS_LINUX)
    // None of the three is the program's own, nor its terminal.
    for (int fd : {0, 1, 2})
        QVERIFY2(given.value(fd) == QLatin1String("/dev/null"), qPrintable(listing));
#endif
#endif
}

void TestOpener::shouldKeepWhatTheOpenerPrintsOffTheProgramsTerminal()
{
#if defined(Q_OS_UNIX)
    // As a browser started without a session bus says so, on both.
    const QString log = m_dir->filePath(QStringLiteral("log"));
    installOpener(QStringLiteral("echo 'Failed to connect to the bus'\n"
                                 "echo 'Failed to connect to the bus' >&2\n"
                                 "echo started >> '%1'")
                      .arg(log));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), BuildConfig::fanSiteAddress(), log});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()), QString());
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardError()), QString());
#endif
}

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX)
    // Before anything opens a file of its own.
    if (argc == 3 && qstrcmp(argv[1], "--list-files") == 0)
        return listFiles(argv[2]);
#endif
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    // A known start: what the program sets for itself is unset, and one of
    // its defaults is set as a user would set it.
    for (const char *own :
         {"QT_QUICK_BACKEND", "QTWEBENGINE_CHROMIUM_FLAGS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
          "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"})
        qunsetenv(own);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    prepareTestProcess();
    ProcessSetup::keepAccessibilityOn();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TestOpener test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_opener.moc"
