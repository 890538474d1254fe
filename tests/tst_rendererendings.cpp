// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The rule that tells a helper program that cannot run from a page that
// crashes: renderers that end before any page has loaded are reported, once;
// after a page has loaded, the views recover theirs.

#include "rendererendings.h"

#include <QHash>
#include <QTest>

using Ending = RendererEndings::Ending;

Q_DECLARE_METATYPE(Ending)

class TestRendererEndings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldReportOnlyRenderersThatCannotStart_data();
    void shouldReportOnlyRenderersThatCannotStart();
    void shouldSayHowTheRendererEnded_data();
    void shouldSayHowTheRendererEnded();
};

void TestRendererEndings::shouldReportOnlyRenderersThatCannotStart_data()
{
    // Each event in order: L for a page that loaded, else how a renderer
    // ended (A abnormally, C crashed, K killed, N normally, U with a status
    // Qt has no name for); and after which event the report comes, -1 for
    // none.
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("reportedAfter");

    QTest::newRow("helper ends at once") << "AA" << 1;
    QTest::newRow("renderer cannot be started (Qt 6.4)") << "UU" << 1;
    QTest::newRow("helper crashes at once") << "CA" << 1;
    QTest::newRow("reported once, while the views keep trying") << "AAAAUU" << 1;
    QTest::newRow("one renderer lost before the first page") << "AL" << -1;
    QTest::newRow("renderers killed before the first page") << "KKK" << -1;
    QTest::newRow("renderers that end normally") << "NNN" << -1;
    QTest::newRow("killed ones do not count") << "AKA" << 2;
    QTest::newRow("crashes after a page loaded") << "LCCCC" << -1;
    QTest::newRow("renderers killed after a page loaded") << "LKKKK" << -1;
    QTest::newRow("one failure, a page, then more") << "ALAAA" << -1;
}

void TestRendererEndings::shouldReportOnlyRenderersThatCannotStart()
{
    QFETCH(QString, events);
    QFETCH(int, reportedAfter);

    // What each letter stands for, but L.
    const QHash<char, Ending> endings{{'A', Ending::Abnormal},
                                      {'C', Ending::Crashed},
                                      {'K', Ending::Killed},
                                      {'N', Ending::Normal},
                                      {'U', Ending::Unnamed}};
    RendererEndings starts;
    QList<int> reports;
    for (int i = 0; i < events.size(); ++i) {
        const char event = events.at(i).toLatin1();
        if (event == 'L') {
            starts.pageLoaded();
            continue;
        }
        QVERIFY2(endings.contains(event), "no such event");
        if (starts.helperCannotRun(endings.value(event)))
            reports << i;
    }
    QCOMPARE(reports, reportedAfter < 0 ? QList<int>() : QList<int>{reportedAfter});
}

void TestRendererEndings::shouldSayHowTheRendererEnded_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    QTest::newRow("exit status") << Ending::Abnormal << 1 << "it ended at once with status 1";
#if defined(Q_OS_UNIX)
    QTest::newRow("exit status as waitpid() gives it")
        << Ending::Abnormal << (3 << 8) << "it ended at once with status 3";
    QTest::newRow("could not be started (Qt 6.8)")
        << Ending::Abnormal << 1002 << "the engine could not start it (error 1002)";
#endif
    QTest::newRow("could not be started (Qt 6.4)")
        << Ending::Unnamed << 1002 << "the engine could not start it (error 1002)";
    QTest::newRow("crashed") << Ending::Crashed << 11 << "it crashed at once";
}

void TestRendererEndings::shouldSayHowTheRendererEnded()
{
    QFETCH(Ending, ending);
    QFETCH(int, exitCode);
    QFETCH(QString, said);

    QCOMPARE(RendererEndings::howItEnded(ending, exitCode), said);
}

QTEST_GUILESS_MAIN(TestRendererEndings)
#include "tst_rendererendings.moc"
