// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The one report of a failure the program cannot go on from, in a process of
// its own, as it ends that process: a message box with the reason, the
// reason on standard error, status 1; Qt's own fatal messages (the web
// engine's among them) end the same way.

#include "app/fatalerrorreporter.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

const char title[] = "Fatal error test";

// Once the report's box is up: notes its title and text on standard output
// and presses its OK button.
void answerTheBox()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        std::printf("%s|%s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
        std::fflush(stdout);
        box->button(QMessageBox::Ok)->click();
    });
    timer->start(10);
}

int runChild(const QString &how)
{
    FatalErrorReporter errors(QString::fromLatin1(title));
    errors.reportFatalMessages();
    answerTheBox();
    QTimer::singleShot(0, qApp, [&] {
        if (how == QLatin1String("raise"))
            errors.raise(QStringLiteral("The part is missing."));
        else
            qFatal("The part is missing.");
    });
    QApplication::exec();
    return 0;
}

} // namespace

class TestFatalError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowTheReasonAndEndWithStatusOne_data();
    void shouldShowTheReasonAndEndWithStatusOne();
};

void TestFatalError::shouldShowTheReasonAndEndWithStatusOne_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a failure of the program's") << "raise";
    QTest::newRow("a fatal message of Qt's") << "qFatal";
}

void TestFatalError::shouldShowTheReasonAndEndWithStatusOne()
{
    QFETCH(QString, how);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), how});
    QVERIFY(child.waitForFinished(30000));

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
             QStringLiteral("%1|The part is missing.\n").arg(QLatin1String(title)));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(errors.contains(QLatin1String("qel-hs: The part is missing.\n")), qPrintable(errors));
}

int main(int argc, char *argv[])
{
    prepareTestProcess();
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    TestFatalError test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fatalerror.moc"
