// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// How much processor time a process has had, read from its /proc/PID/stat
// line: the fields after a name that may hold anything, lines that are not
// such a line, files that cannot be read, and on Linux the test's own
// process.

#include "procstat.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProcStat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldReadTheProcessorTimeOfAStatLine_data();
    void shouldReadTheProcessorTimeOfAStatLine();
    void shouldReadTheLineOfAFile();
    void shouldTellNothingOfAFileItCannotRead();
    void shouldTellTheTimeOfARunningProcess();
};

namespace {

// A line as Linux writes it for a process named name, with utime and stime
// as the 14th and 15th fields.
QByteArray statLine(const QByteArray &name, const QByteArray &utime, const QByteArray &stime)
{
    return "4242 (" + name + ") R 1 4242 4242 0 -1 4194560 5201 0 0 0 " + utime + ' ' + stime +
           " 0 0 20 0 1 0 123456 12345678 2345 18446744073709551615 1 1 0 0 0 0 0 4096 0 0 0 0 "
           "17 3 0 0 0 0 0\n";
}

} // namespace

void TestProcStat::shouldReadTheProcessorTimeOfAStatLine_data()
{
    QTest::addColumn<QByteArray>("line");
    // The user and system times together, in ticks; -1 for none.
    QTest::addColumn<qint64>("ticks");

    QTest::newRow("a renderer") << statLine("QtWebEngineProc", "150", "27") << qint64(177);
    QTest::newRow("a process that has not run") << statLine("sleeper", "0", "0") << qint64(0);
    QTest::newRow("a name with spaces") << statLine("Web Content", "3", "4") << qint64(7);
    // A name like this would shift every field for a reader that split at
    // the first parenthesis.
    QTest::newRow("a name holding \") \" and spaces")
        << statLine("a) S 1 2 3 4 5 6 7 8 9 10 11 (b", "9", "1") << qint64(10);
    QTest::newRow("an empty name") << statLine("", "5", "5") << qint64(10);
    QTest::newRow("no line break at the end") << statLine("x", "1", "2").trimmed() << qint64(3);
    QTest::newRow("large times") << statLine("x", "90000000000", "1") << qint64(90000000001);

    QTest::newRow("empty") << QByteArray() << qint64(-1);
    QTest::newRow("no name") << QByteArray("4242 R 1 4242 4242 0 -1 0 0 0 0 0 150 27 0 0")
                             << qint64(-1);
    QTest::newRow("a name that never closes") << QByteArray("4242 (renderer R 1 2 3") << qint64(-1);
    QTest::newRow("cut short before the times")
        << QByteArray("4242 (renderer) R 1 4242 4242 0 -1 4194560 5201 0 0 0") << qint64(-1);
    QTest::newRow("cut short between the times")
        << QByteArray("4242 (renderer) R 1 4242 4242 0 -1 4194560 5201 0 0 0 150") << qint64(-1);
    QTest::newRow("times that are not numbers") << statLine("x", "many", "27") << qint64(-1);
    QTest::newRow("a negative time") << statLine("x", "-5", "27") << qint64(-1);
    QTest::newRow("text of another file")
        << QByteArray("Name:\trenderer\nState:\tR (running)\n") << qint64(-1);
}

void TestProcStat::shouldReadTheProcessorTimeOfAStatLine()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, ticks);

    QCOMPARE(ProcStat::ticksOf(line), ticks);
}

void TestProcStat::shouldReadTheLineOfAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("stat")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(statLine("renderer", "40", "2"));
    file.close();

    QCOMPARE(ProcStat::ticksIn(file.fileName()), qint64(42));
}

void TestProcStat::shouldTellNothingOfAFileItCannotRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(ProcStat::ticksIn(dir.filePath(QStringLiteral("missing"))), qint64(-1));
    // A folder opens on some systems but holds no line.
    QCOMPARE(ProcStat::ticksIn(dir.path()), qint64(-1));
    QFile empty(dir.filePath(QStringLiteral("empty")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QCOMPARE(ProcStat::ticksIn(empty.fileName()), qint64(-1));
    // No process has a number below 1.
    QCOMPARE(ProcStat::processorMs(0), qint64(-1));
    QCOMPARE(ProcStat::processorMs(-1), qint64(-1));
}

void TestProcStat::shouldTellTheTimeOfARunningProcess()
{
    const qint64 pid = QCoreApplication::applicationPid();
#if defined(Q_OS_LINUX)
    const qint64 before = ProcStat::processorMs(pid);
    QVERIFY2(before >= 0, "the test's own process time could not be read");
    // Runs until the system has counted a tenth of a second more; the
    // clock's granularity is a tick, a hundredth of a second on most
    // systems.
    QElapsedTimer running;
    running.start();
    volatile quint64 work = 0;
    qint64 now = before;
    while (now < before + 100 && running.elapsed() < 20000) {
        for (int i = 0; i < 1000000; ++i)
            work = work + quint64(i);
        now = ProcStat::processorMs(pid);
    }
    QVERIFY2(now >= before + 100,
             qPrintable(QStringLiteral("the process time stayed at %1 ms from %2 ms over %3 ms "
                                       "of running")
                            .arg(now)
                            .arg(before)
                            .arg(running.elapsed())));
#else
    // Elsewhere the system does not tell.
    QCOMPARE(ProcStat::processorMs(pid), qint64(-1));
#endif
}

QTEST_GUILESS_MAIN(TestProcStat)
#include "tst_procstat.moc"
