// SPDX-License-Identifier: MIT
// Runs the program's own event loop in a child process, with recording
// adapters, and checks when the process ends.

#include "app/application.h"
#include "startup/processsetup.h"
#include "fakes/fakeplatform.h"
#include "update_window/frmupdate.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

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
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] { say("last window closed"); });
    QTimer::singleShot(0, qApp, [scenario] {
        QWidget *lookup = topLevel("frmQelHS");
        if (scenario == QLatin1String("lookup-alone")) {
            lookup->close();
            say("closed lookup");
            return;
        }
        lookup->findChild<QAction *>(QStringLiteral("mnuUpdate"))->trigger();
        if (!topLevel("frmUpdate"))
            say("no update window");
        if (scenario == QLatin1String("exit")) {
            lookup->findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
            say("chose exit");
            return;
        }
        lookup->close();
        say("closed lookup");
        QTimer::singleShot(0, qApp, [] {
            QWidget *update = topLevel("frmUpdate");
            say(update ? "update still open" : "update gone");
            if (update)
                update->close();
        });
    });
}

} // namespace

class TestProgramEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldEndWhenTheLastWindowCloses_data();
    void shouldEndWhenTheLastWindowCloses();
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
    QTest::newRow("File > Exit with both open") << "exit" << QStringList{"chose exit", "ended 0"};
}

void TestProgramEnd::shouldEndWhenTheLastWindowCloses()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, lines);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), scenario});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForFinished(60000), "the program did not end");

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(said, lines);
}

int main(int argc, char *argv[])
{
    ProcessSetup::shareGraphicsContexts();
    ProcessSetup::useSoftwareRendering();
    ProcessSetup::limitEngineMemory();
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        Application::setIdentity();
        FakePlatform fakes;
        runScenario(QString::fromLocal8Bit(argv[2]));
        const int status = Application::run(fakes.platform());
        std::printf("ended %d\n", status);
        return status;
    }
    TestProgramEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programend.moc"
