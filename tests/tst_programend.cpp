// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Runs the program's own event loop in a child process, with recording
// adapters, and checks when the process ends: as its windows close, and on a
// signal to end, also while a message box runs an event loop of its own.

#include "app/application.h"
#include "config/aboutprogram.h"
#include "desktop/desktopmessages.h"
#include "fakes/fakeplatform.h"
#include "startup/terminationsignals.h"
#include "testmain.h"
#include "update_window/frmupdate.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

// Flushes each line because standard output to a pipe is buffered in blocks: the parent, waiting
// for a line before it sends a signal, would otherwise not see it in time.
void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// A closed window can stay in Qt's list until it is deleted, so only a visible one counts; null
// means missing or hidden.
QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// One way the program is used and left, step by step inside its event loop.
void runScenario(const QString &scenario)
{
    // Only sets things up and returns: the steps wait in a zero timer until Application::run()
    // starts the event loop, so this must be called before it.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] { say("last window closed"); });
    QTimer::singleShot(0, qApp, [scenario] {
        QWidget *lookup = topLevel("frmQelHS");
        if (scenario == QLatin1String("lookup-alone")) {
            // lastWindowClosed is expected from within close(), which is why "last window closed"
            // comes before "closed lookup" in that row.
            lookup->close();
            say("closed lookup");
            return;
        }
        lookup->findChild<QAction *>(QStringLiteral("mnuUpdate"))->trigger();
        // No row expects this line, so saying it makes the comparison fail and shows the cause.
        if (!topLevel("frmUpdate"))
            say("no update window");
        if (scenario == QLatin1String("exit")) {
            lookup->findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
            say("chose exit");
            return;
        }
        lookup->close();
        say("closed lookup");
        // Looks again in a later turn of the event loop. Had closing the lookup window ended the
        // program, "update still open" would be missing from the output.
        QTimer::singleShot(0, qApp, [] {
            QWidget *update = topLevel("frmUpdate");
            say(update ? "update still open" : "update gone");
            if (update)
                update->close();
        });
    });
}

// The program's real message boxes, but for the credit message at start,
// which is left out unless CREDIT.
class BoxesOfTheDesktop : public Messages
{
public:
    explicit BoxesOfTheDesktop(bool credit)
        : m_credit(credit)
    {
    }

    void inform(const QString &text, const std::function<void()> &whileShown) override
    {
        // With the message left out, whileShown still has to run, or the work the caller meant to
        // do meanwhile would be lost.
        if (m_credit)
            m_real.inform(text, whileShown);
        else if (whileShown)
            whileShown();
    }

    void warn(QWidget *parent, const QString &text) override { m_real.warn(parent, text); }

private:
    DesktopMessages m_real{AboutProgram::displayName()};
    bool m_credit;
};

// Says "message box open" once a message box of the program's is on screen
// and its own event loop runs.
void sayWhenAMessageBoxRuns()
{
    // A message box's own event loop still delivers timers, so polling works while the call that
    // opened the box has not returned.
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) &&
            QApplication::activeModalWidget()->isVisible()) {
            say("message box open");
            // Stops the polling, so the line is said once; the timer is still emitting here and
            // cannot be deleted directly.
            poll->deleteLater();
        }
    });
    poll->start(10);
}

// The program with its real ending on signals, at the moment MOMENT, which
// it says on its standard output for the test to send the signal.
int runUntilASignal(const QString &moment)
{
    // Lives until this function returns, so it covers the whole of Application::run(). By default
    // these signals kill a process, which the parent would see as a crash.
    const TerminationSignals endOnSignal;
    FakePlatform fakes;
    BoxesOfTheDesktop messages(moment == QLatin1String("credit"));
    const Platform platform{fakes.webViews, messages, fakes.browser, fakes.errors};
    // The credit message comes up inside Application::run(), so the polling has to be started
    // beforehand.
    if (moment == QLatin1String("credit")) {
        sayWhenAMessageBoxRuns();
    } else {
        QTimer::singleShot(0, qApp, [&fakes, moment] {
            QWidget *lookup = topLevel("frmQelHS");
            // Returns to the event loop, which then idles until the signal comes.
            if (moment == QLatin1String("lookup")) {
                say(lookup ? "lookup window open" : "no lookup window");
                return;
            }
            // A warning from inside the event loop: the site link's opener
            // fails.
            fakes.browser.failure = QStringLiteral("no opener");
            // Must come before trigger(), which does not return while the warning is open.
            // "message box closed" is thus said only once the box's own event loop has ended.
            sayWhenAMessageBoxRuns();
            lookup->findChild<QAction *>(QStringLiteral("mnuValtrio"))->trigger();
            say("message box closed");
        });
    }
    const int status = Application::run(platform);
    // Needs no flush: the parent does not wait for this line, and returning from main() writes out
    // what is buffered.
    std::printf("ended %d\n", status);
    return status;
}

} // namespace

class TestProgramEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldEndWhenTheLastWindowCloses_data();
    void shouldEndWhenTheLastWindowCloses();
    void shouldEndCleanlyOnASignal_data();
    void shouldEndCleanlyOnASignal();
};

void TestProgramEnd::shouldEndWhenTheLastWindowCloses_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("lookup window alone")
        << "lookup-alone" << QStringList{"last window closed", "closed lookup", "ended 0"};
    QTest::newRow("update window outlives the lookup window")
        << "update-last"
        << QStringList{"closed lookup", "update still open", "last window closed", "ended 0"};
    // "last window closed" is not expected here, although two windows were open.
    QTest::newRow("File > Exit with both open") << "exit" << QStringList{"chose exit", "ended 0"};
}

void TestProgramEnd::shouldEndWhenTheLastWindowCloses()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, lines);

    QProcess child;
    // The child's diagnostics go to the test's own error output, so the captured standard output
    // holds just the lines to compare.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same executable again; main() sees --child and runs the scenario instead of the
    // tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), scenario});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForFinished(60000), "the program did not end");

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(said, lines);
}

void TestProgramEnd::shouldEndCleanlyOnASignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QStringList>("lines");

    // Three signals at three moments make nine rows. The first line of each list is also the cue
    // for sending the signal, so it has to be the one said on reaching that moment.
    const struct
    {
        int number;
        const char *name;
    } endingSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto &signal : endingSignals) {
        QTest::addRow("%s at the lookup window", signal.name)
            << signal.number << "lookup" << QStringList{"lookup window open", "ended 0"};
        QTest::addRow("%s in the credit message at start", signal.name)
            << signal.number << "credit" << QStringList{"message box open", "ended 0"};
        QTest::addRow("%s in a warning", signal.name)
            << signal.number << "warning"
            << QStringList{"message box open", "message box closed", "ended 0"};
    }
}

void TestProgramEnd::shouldEndCleanlyOnASignal()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, moment);
    QFETCH(QStringList, lines);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--signal"), moment});
    QVERIFY(child.waitForStarted());
    // The signal goes once the child has said where it is.
    const QByteArray ready = lines.first().toUtf8() + '\n';
    QByteArray said;
    const QDeadlineTimer deadline(10000);
    // Output may arrive in pieces, so it is gathered until the whole line, with its line break, is
    // there. A child that has ended stops the wait early.
    while (!said.contains(ready)) {
        if (child.state() == QProcess::NotRunning || deadline.hasExpired())
            QFAIL(
                qPrintable(QStringLiteral("the program did not say \"%1\" within 10 s; it said: %2")
                               .arg(lines.first(), QString::fromUtf8(said))));
        // Waits 100 ms at most, so that the child's state and the deadline are looked at again
        // even if nothing is said.
        child.waitForReadyRead(100);
        said += child.readAllStandardOutput();
    }
    // A result of 0 means only that the signal was sent; how the child took it shows in the checks
    // below.
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), signalNumber), 0);
    QVERIFY2(child.waitForFinished(10000), "the program did not end within 10 s of the signal");

    QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the signal killed the program");
    QCOMPARE(child.exitCode(), 0);
    // Added to what the loop has already read, since the comparison is with everything said from
    // the start.
    said += child.readAllStandardOutput();
    QCOMPARE(QString::fromUtf8(said).split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
}

int main(int argc, char *argv[])
{
    // Applies to the child as well, which enters through this same main().
    prepareTestProcess();
    QApplication app(argc, argv);
    // Exactly one argument after the switch is needed; other command lines go on to Qt Test, so
    // its own options keep working.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        Application::setIdentity();
        FakePlatform fakes;
        // Queues the steps first, as Application::run() returns only when the program ends.
        runScenario(QString::fromLocal8Bit(argv[2]));
        const int status = Application::run(fakes.platform());
        std::printf("ended %d\n", status);
        return status;
    }
    if (argc == 3 && qstrcmp(argv[1], "--signal") == 0) {
        Application::setIdentity();
        return runUntilASignal(QString::fromLocal8Bit(argv[2]));
    }
    TestProgramEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programend.moc"
