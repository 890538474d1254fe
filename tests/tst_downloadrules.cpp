// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The rules of downloads that need no engine, on a clock of the test's own:
// which view asked for a download (DownloadOrigins), the approvals waiting
// for their request (DownloadApprovals) and the folders watched for
// downloads (DownloadFolders): what they allow, that askings and approvals
// end, and that nothing of a long run's views and downloads stays.

#include "downloadapprovals.h"
#include "downloadfolders.h"
#include "downloadorigins.h"
#include "fakes/fakeclock.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

class TestDownloadRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldAllowOnlyWhatTheUserAskedFor_data();
    void shouldAllowOnlyWhatTheUserAskedFor();
    void shouldServeEachSendingOnce();
    void shouldTakeEachApprovalOnce_data();
    void shouldTakeEachApprovalOnce();
    void shouldHoldNothingAfterManyDownloads();
};

void TestDownloadRules::shouldAllowOnlyWhatTheUserAskedFor_data()
{
    // Steps on the view that asks for the download of "file", and then
    // whether it may have it. "send X": the program sends the view to X;
    // "redirect to X": the server's redirect leads the program's navigation
    // on to X; "shown": a page comes in in the view at "file"; "page shown":
    // one at another address; "stopped": the engine stopped the view's
    // navigation at "file" without a page (a download, or an answer with no
    // content); "page stopped": at another address; "input": a click or key
    // in the view; "other input": one in another view; "fetch": the view's
    // page fetched "file" in its main frame; "resource fetch": it did so
    // otherwise, as a frame does; "other fetch" and "other resource fetch":
    // another view's page did; "wait N": N ms pass; "use": an earlier
    // download of "file" took the asking; "forget": the view went away.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("allowed");

    const auto row = [](const char *name, QStringList steps, bool allowed) {
        QTest::newRow(name) << steps << allowed;
    };
    row("nothing", {}, false);
    row("sent to the file", {"send file"}, true);
    // A server that holds its answer back has it refused in the end.
    row("sent to the file, no answer yet", {"send file", "wait 29999"}, true);
    row("sent to the file, no answer in time", {"send file", "wait 30000"}, false);
    row("sent to the file long ago", {"send file", "wait 600000"}, false);
    // The engine stops a navigation that turns into a download just before
    // it tells of the download; one answered with no content stays stopped.
    row("stopped at the file, just now", {"send file", "stopped"}, true);
    row("stopped at the file a moment ago", {"send file", "stopped", "wait 2999"}, true);
    row("stopped at the file, the moment gone", {"send file", "stopped", "wait 3000"}, false);
    row("stopped, then waiting on", {"send file", "stopped", "wait 2000", "stopped", "wait 1000"},
        false);
    row("stopped at the file, sent there again", {"send file", "stopped", "wait 3000", "send file"},
        true);
    row("a stop elsewhere is another navigation's", {"send file", "page stopped", "wait 3000"},
        true);
    row("sent elsewhere, as a redirect's target", {"send page"}, false);
    row("sent to the file, which came in as a page", {"send file", "shown"}, false);
    row("sent to the file, another page finished", {"send file", "page shown"}, true);
    row("sent to the file, used by its download", {"send file", "use"}, false);
    row("sent again after its download", {"send file", "use", "send file"}, true);
    row("sent to the file, then elsewhere", {"send file", "send page"}, false);
    // The server hands the file out from elsewhere, as a mirror does.
    row("sent elsewhere, redirected to the file", {"send page", "redirect to file"}, true);
    row("redirected to the file, no answer in time",
        {"send page", "redirect to file", "wait 30000"}, false);
    row("redirected to the file, stopped there",
        {"send page", "redirect to file", "stopped", "wait 3000"}, false);
    row("redirected to the file, used by its download", {"send page", "redirect to file", "use"},
        false);
    row("redirected to the file, which came in as a page",
        {"send page", "redirect to file", "shown"}, false);
    // The page the redirects led to downloads the address the view was sent
    // to: that sending was answered with a page.
    row("sent to the file, redirected to a page that came in",
        {"send file", "redirect to page", "page shown"}, false);
    row("sent to the file, redirected to a page on its way", {"send file", "redirect to page"},
        true);
    row("a redirect with nothing sent", {"redirect to file"}, false);
    row("a redirect after the sending came in as a page",
        {"send page", "page shown", "redirect to file"}, false);
    // What the page asks for itself is not what the view was sent to.
    row("sent to the file, the page fetched it itself", {"send file", "fetch"}, false);
    row("sent to the file, a frame fetched it", {"send file", "resource fetch"}, false);
    // Only the view's own navigation takes what it was sent to.
    row("sent to the file, another view's page fetched it", {"send file", "other fetch"}, false);
    row("sent to the file, another view's frame fetched it", {"send file", "other resource fetch"},
        false);
    row("sent to the file, another view's page fetched it before", {"other fetch", "send file"},
        true);
    row("a click, then the program's navigation to the file",
        {"input", "send page", "redirect to file", "shown"}, false);
    row("a click, then a frame's fetch", {"input", "resource fetch"}, false);
    row("a click, then its fetch", {"input", "fetch"}, true);
    row("a click, the file not fetched", {"input"}, false);
    row("a click, the file fetched by another view", {"input", "other fetch"}, false);
    row("a click in another view, the file fetched here", {"other input", "fetch"}, false);
    row("a click 1999 ms ago", {"input", "fetch", "wait 1999"}, true);
    row("a click 2000 ms ago", {"input", "fetch", "wait 2000"}, false);
    row("a click used by a download", {"input", "fetch", "use"}, false);
    row("a click after one used, fetched anew", {"input", "fetch", "use", "input", "fetch"}, true);
    row("a click after one used, not fetched anew", {"input", "fetch", "use", "input"}, false);
    row("a page shown after a click", {"input", "fetch", "shown"}, true);
    row("a view gone", {"send file", "input", "fetch", "forget"}, false);
    // Sent there, and the user clicked the page's link to it as well: the
    // page's download is the click's, the sending has no more.
    row("sent and clicked: one download", {"send file", "input", "fetch", "use"}, false);
    row("sent and used, then clicked", {"send file", "use", "input", "fetch"}, true);
    row("sent and clicked: not three", {"send file", "input", "fetch", "use", "use"}, false);
}

void TestDownloadRules::shouldAllowOnlyWhatTheUserAskedFor()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, allowed);
    FakeClock clock;
    DownloadOrigins origins(clock);
    QObject view;
    QObject other;
    const QUrl file(QStringLiteral("http://games.valtrio.example/file.exe"));
    const QUrl page(QStringLiteral("http://games.valtrio.example/page.htm"));

    for (const QString &step : steps) {
        if (step == QLatin1String("send file"))
            origins.sentTo(&view, file);
        else if (step == QLatin1String("send page"))
            origins.sentTo(&view, page);
        else if (step == QLatin1String("shown"))
            origins.pageShown(&view, file);
        else if (step == QLatin1String("page shown"))
            origins.pageShown(&view, page);
        else if (step == QLatin1String("stopped"))
            origins.navigationStopped(&view, file);
        else if (step == QLatin1String("page stopped"))
            origins.navigationStopped(&view, page);
        else if (step == QLatin1String("input"))
            origins.userInput(&view);
        else if (step == QLatin1String("other input"))
            origins.userInput(&other);
        else if (step == QLatin1String("redirect to file"))
            origins.fetched(&view, file, DownloadOrigins::Fetcher::Program);
        else if (step == QLatin1String("redirect to page"))
            origins.fetched(&view, page, DownloadOrigins::Fetcher::Program);
        else if (step == QLatin1String("fetch"))
            origins.fetched(&view, file, DownloadOrigins::Fetcher::Page);
        else if (step == QLatin1String("resource fetch"))
            origins.fetched(&view, file, DownloadOrigins::Fetcher::Resource);
        else if (step == QLatin1String("other fetch"))
            origins.fetched(&other, file, DownloadOrigins::Fetcher::Page);
        else if (step == QLatin1String("other resource fetch"))
            origins.fetched(&other, file, DownloadOrigins::Fetcher::Resource);
        else if (step.startsWith(QLatin1String("wait ")))
            clock.advance(step.mid(5).toLongLong());
        else if (step == QLatin1String("use"))
            origins.useAsking(&view, file);
        else if (step == QLatin1String("forget"))
            origins.forget(&view);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    QCOMPARE(origins.askingView(file) == &view, allowed);
}

void TestDownloadRules::shouldServeEachSendingOnce()
{
    // The download that a sending led to, wherever its redirects went, takes
    // the whole sending: neither the address nor its mirror is asked for
    // again.
    FakeClock clock;
    DownloadOrigins origins(clock);
    QObject view;
    const QUrl update(QStringLiteral("http://games.valtrio.example/update"));
    const QUrl mirror(QStringLiteral("http://mirror.example/update.exe"));
    const QUrl clicked(QStringLiteral("http://games.valtrio.example/clicked.exe"));

    origins.sentTo(&view, update);
    origins.fetched(&view, update, DownloadOrigins::Fetcher::Program);
    origins.fetched(&view, mirror, DownloadOrigins::Fetcher::Program);
    QCOMPARE(origins.askingView(update), &view);
    QCOMPARE(origins.askingView(mirror), &view);
    origins.useAsking(&view, mirror);
    QCOMPARE(origins.askingView(mirror), nullptr);
    QCOMPARE(origins.askingView(update), nullptr);

    // A click sends the view nowhere, and takes nothing of a sending.
    origins.sentTo(&view, update);
    origins.userInput(&view);
    origins.fetched(&view, clicked, DownloadOrigins::Fetcher::Page);
    QCOMPARE(origins.askingView(clicked), &view);
    origins.useAsking(&view, clicked);
    QCOMPARE(origins.askingView(clicked), nullptr);
    QCOMPARE(origins.askingView(update), &view);
}

void TestDownloadRules::shouldTakeEachApprovalOnce_data()
{
    // Approvals added 0 ms apart unless a wait is named, then requests.
    QTest::addColumn<qint64>("waitBeforeRequest");
    QTest::addColumn<bool>("savePage");
    QTest::addColumn<bool>("taken");

    QTest::newRow("at once") << qint64(0) << false << true;
    QTest::newRow("after 59 s") << qint64(59999) << false << true;
    QTest::newRow("after a minute") << qint64(60000) << false << false;
    QTest::newRow("saved page at once") << qint64(0) << true << true;
    QTest::newRow("saved page after a minute") << qint64(60000) << true << false;
}

void TestDownloadRules::shouldTakeEachApprovalOnce()
{
    QFETCH(qint64, waitBeforeRequest);
    QFETCH(bool, savePage);
    QFETCH(bool, taken);
    FakeClock clock;
    DownloadApprovals approvals(clock);
    const QUrl file(QStringLiteral("http://games.valtrio.example/file.exe"));
    DownloadApprovals::Approval approval;
    approval.url = file;
    approval.savePage = savePage;
    approval.destination = QStringLiteral("/home/ann/Downloads/file.exe");
    approvals.add(approval);

    // Another address, or the other kind, never takes it.
    QVERIFY(!approvals.take(QUrl(QStringLiteral("http://games.valtrio.example/other")), false) ||
            savePage);
    QVERIFY(!approvals.take(file, !savePage));
    clock.advance(waitBeforeRequest);
    const std::optional<DownloadApprovals::Approval> got = approvals.take(file, savePage);

    QCOMPARE(got.has_value(), taken);
    if (taken)
        QCOMPARE(got->destination, approval.destination);
    QVERIFY(!approvals.take(file, savePage));
    QCOMPARE(approvals.size(), std::size_t(0));
}

void TestDownloadRules::shouldHoldNothingAfterManyDownloads()
{
    FakeClock clock;
    DownloadOrigins origins(clock);
    DownloadApprovals approvals(clock);
    DownloadFolders folders;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QObject lasting;

    for (int i = 0; i < 100; ++i) {
        const QUrl file(QStringLiteral("http://games.valtrio.example/file%1.exe").arg(i));
        auto view = std::make_unique<QObject>();
        // Asked for by sending a view there, or by a click in the lasting
        // view; approved, taken or left to expire; written in the folder.
        QObject *asking = i % 2 ? view.get() : &lasting;
        if (asking == view.get())
            origins.sentTo(asking, file);
        else
            origins.userInput(asking);
        // A page fetches many more addresses than it downloads; a sending
        // may be redirected many times.
        const auto by = asking == view.get() ? DownloadOrigins::Fetcher::Program
                                             : DownloadOrigins::Fetcher::Page;
        for (int fetch = 0; fetch < 20; ++fetch)
            origins.fetched(
                asking, fetch == 19 ? file : QUrl(QStringLiteral("http://x/%1").arg(fetch)), by);
        origins.fetched(asking, QUrl(QStringLiteral("http://x/frame")),
                        DownloadOrigins::Fetcher::Resource);
        origins.loadStarted(asking);
        QCOMPARE(origins.askingView(file), asking);
        if (by == DownloadOrigins::Fetcher::Page)
            QCOMPARE(origins.fetchedBy(file), asking);
        origins.useAsking(asking, file);
        DownloadApprovals::Approval approval;
        approval.url = file;
        approvals.add(approval);
        if (i % 3)
            QVERIFY(approvals.take(file, false));
        folders.hold(folder.path());
        clock.advance(700);
        folders.release(folder.path());
        // Sent somewhere once more, and gone before anything came of it.
        if (i % 5 == 0)
            origins.sentTo(view.get(), file);
        origins.forget(view.get());
        view.reset();
    }
    clock.advance(DownloadApprovals::lifetimeMs);
    // One approval more, after the others have expired.
    approvals.add({});
    QVERIFY(approvals.take(QUrl(), false));

    // The last view that loaded went with the others.
    QCOMPARE(origins.lastLoading(), nullptr);
    origins.loadStarted(&lasting);

    QCOMPARE(approvals.size(), std::size_t(0));
    QCOMPARE(folders.held(), 0);
    // No view, gone or lasting, nor one made where a gone one was, has any
    // download left to ask for.
    QObject fresh;
    for (int i = 0; i < 100; ++i) {
        const QUrl file(QStringLiteral("http://games.valtrio.example/file%1.exe").arg(i));
        QCOMPARE(origins.askingView(file), nullptr);
        QCOMPARE(origins.fetchedBy(file), nullptr);
        origins.userInput(&fresh);
        QCOMPARE(origins.askingView(file), nullptr);
    }
    QCOMPARE(origins.lastLoading(), &lasting);
    origins.forget(&lasting);
    QCOMPARE(origins.lastLoading(), nullptr);
}

QTEST_GUILESS_MAIN(TestDownloadRules)

#include "tst_downloadrules.moc"
