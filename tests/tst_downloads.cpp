// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Downloads on the real web engine, fed by the sample site: the name a
// server suggests never picks the folder, a page cannot start a download by
// itself, a renderer crash does not ask again, the download window tells how
// things stand, and what the program leaves in the download folder. The
// program runs with a home folder of its own, made for this test.

#include "config/serveraddress.h"
#include "enginefixture.h"
#include "safefilenamecases.h"
#include "testmain.h"
#include "widgets/webviewhost.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <memory>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace EngineTest;

namespace {

// The name the save dialog is expected to offer for the sample site's update when nothing asks for
// another. Expected dialog paths and window titles are both built from it.
QString downloadName()
{
    return QStringLiteral("Peakboard.exe");
}

// Made before the application object, so that every standard folder of the
// program lies inside it.
QTemporaryDir *homeFolder = nullptr;

// Reads homeFolder without checking it, so it may be called only between the lines of main() that
// set and clear that pointer. Until the folder is made there, the path names nothing on disk.
QString downloadFolder()
{
    return QDir(homeFolder->path()).filePath(QStringLiteral("Downloads"));
}

// Takes the query without its question mark and adds one only if the query is not empty: the query
// "how=link" ends the address in "?how=link". The three values go in through a single arg() call
// on purpose. With chained calls, a percent-encoded piece such as "%3B" in an earlier value would
// be taken for the place marker %3 and be overwritten.
QString siteAddress(const QString &path, const QString &query = QString())
{
    return QStringLiteral("http://%1:81%2%3")
        .arg(BuildConfig::serverHost(), path,
             query.isEmpty() ? QString() : QLatin1Char('?') + query);
}

// Partial files as a killed run would have left them, and two that are not
// its own to remove.
struct LeftOver
{
    // Carries the number of a process that has ended, so the program is expected to remove this
    // one when the engine starts.
    QString stale;
    // Carries the number of a process that is still running, so it must stay.
    QString ofARunningProcess;
    QString ofAnotherProgram;
};
// One set of paths for the whole run, made on first use. makeLeftOverPartialFiles() fills it
// before the application exists, and the test of the left-over files reads it after the engine has
// started.
LeftOver &leftOver()
{
    static LeftOver files;
    return files;
}

// Creates the file if need be and empties it otherwise. True only if the whole text of seven bytes
// was taken.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("partial") == 7;
}

// Must run after the download folder has been made and before initTestCase() starts the engine,
// since that start is when the clearing up is expected. The three names differ in just what the
// program has to tell apart: the number of an ended process, the number of a running one, and no
// such mark at all.
void makeLeftOverPartialFiles()
{
    // Stays 0 where there is no fork(), and the stale file's name then carries 0.
    qint64 gone = 0;
#if defined(Q_OS_UNIX)
    // A sure way to a process number that was real and is now free: the child ends at once, and
    // waitpid() reaps it, since an ended child that nobody has waited for still holds its number.
    // The child leaves through _exit(), so that exit handlers and buffered output inherited from
    // this process do not run a second time.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    gone = child;
#endif
    const QDir folder(downloadFolder());
    leftOver().stale =
        folder.filePath(QStringLiteral(".Peakboard.exe.qelhs-%1-k2f9.part.download").arg(gone));
    // Process 1 runs for as long as a Unix system is up, so this file counts as belonging to a
    // live process without the test having to keep one.
    leftOver().ofARunningProcess =
        folder.filePath(QStringLiteral(".Peakboard.exe.qelhs-1-k2f9.part"));
    // Hidden and ending in ".part" like the others, but without the "qelhs" mark and process
    // number.
    leftOver().ofAnotherProgram = folder.filePath(QStringLiteral(".Peakboard.exe.k2f9.part"));
    for (const QString &path :
         {leftOver().stale, leftOver().ofARunningProcess, leftOver().ofAnotherProgram})
        touch(path);
}

// Goes by the effective user, as that is the one the system checks on file access. Root is not
// held back by a folder's permissions, so a test that needs a folder nobody can write to has to
// make it in another way.
bool runsAsRoot()
{
#if defined(Q_OS_UNIX)
    return ::geteuid() == 0;
#else
    return false;
#endif
}

// What a name must be to stay in the folder it is joined to and to show as it is: not empty, not
// hidden, free of both kinds of path separator and free of characters that cannot be seen. The
// test on the leading dot also catches "." and "..".
bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name == QLatin1String(".."))
        return false;
    // Goes by whole code points, not by QChar: a format character beyond U+FFFF is stored as two
    // surrogates, and either half alone would be classed as a surrogate and pass.
    for (const char32_t c : name.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // Format characters are refused because they change how a name reads without showing
        // themselves. U+202E, for one, turns the text after it around, so that the end of the name
        // seems to be another.
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return false;
    }
    return true;
}

} // namespace

// Each test sets up the sample site and the answer of the save dialog first, then drives a view or
// the update window, and last checks three places: the dialogs that were asked for, the download
// windows, and the line of refusal in the view. Qt Test runs the slots in the order declared here,
// with init() and cleanup() around each data row. The fixture holds the state they share, such as
// m_site, m_saveDialog and m_download, so a test that changes the site or the folder needs it put
// back before the next one.
class TestDownloads : public EngineFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shouldRemoveOnlyItsOwnLeftOverPartialFiles();
    void shouldOfferAPlainNameInTheDownloadFolder_data();
    void shouldOfferAPlainNameInTheDownloadFolder();
    void shouldRefuseDownloadsThePageStartsByItself_data();
    void shouldRefuseDownloadsThePageStartsByItself();
    void shouldCountOnlyAClickOnALinkOrAButton_data();
    void shouldCountOnlyAClickOnALinkOrAButton();
    void shouldOfferADownloadTheUserAskedFor_data();
    void shouldOfferADownloadTheUserAskedFor();
    void shouldSaveTheUpdateThatTheServerSendsFromElsewhere();
    void shouldRefuseTheLandingPageDownloadingTheAddressSentTo();
    void shouldRefuseTheUpdateNotesDownloadingThemselves();
    void shouldCountAClickOnlyInTheViewThatGotIt();
    void shouldLetNoOtherViewUseAnAddressSentTo_data();
    void shouldLetNoOtherViewUseAnAddressSentTo();
    void shouldRefuseTheUpdateDownloadedByALookupPage_data();
    void shouldRefuseTheUpdateDownloadedByALookupPage();
    void shouldSaveUnderALongName();
    void shouldLetGoOfEveryDownloadThatEnded();
    void shouldNotAskAgainWhenTheRendererDiesAfterUpdate();
    void shouldTellHowTheDownloadEnded_data();
    void shouldTellHowTheDownloadEnded();
    void shouldCancelWhenTheWindowCloses();
    void shouldCloseAFinishedDownloadWithAKey_data();
    void shouldCloseAFinishedDownloadWithAKey();
    void shouldNotMakeAFolderThatWentAway();
    void shouldShowHowFarAFailedWriteGot_data();
    void shouldShowHowFarAFailedWriteGot();
    void shouldSaveThePageWithoutMakingTheDownloadFolder_data();
    void shouldSaveThePageWithoutMakingTheDownloadFolder();

private:
    // Saves the update to destination, slowly, and waits until it is under way.
    void startSlowDownload(const QString &destination);
    // Waits for view to show the page titled title.
    static void waitForPage(QWebEngineView *view, const QString &title);
    // Waits for view to say that a download was refused, failing at once
    // when the program asks where to save it instead.
    void waitForRefusal(QWidget *view);
    // Waits for the download folder to hold what it held before the test.
    void waitForFolderAsBefore(int timeoutMs);
    // Waits for the download in window to have got somewhere.
    static void waitForProgress(QWidget *window);
    // Waits for the engine to have let go of the update's download.
    void waitForCancelledDownload();
    QStringList downloadFolderEntries() const { return entriesIn(downloadFolder()); }
    // Has the site answer a request for address as answer names: "no
    // content" (204 No Content), "redirect to no content" (a redirect to an
    // address answered so), or "held" (no answer at all).
    void answerWithoutAPage(const QString &address, const QString &answer);
    // Waits for that answer to have come to view's navigation (loads spies
    // on its loadFinished), then has the site answer address with its file.
    void waitForAnswerWithoutAPage(QWebEngineView *view, const QSignalSpy &loads,
                                   const QString &address, const QString &answer);
    // Has view's page download address by itself, and waits for the
    // program to refuse it there.
    void downloadByItself(QWebEngineView *view, const QString &address);

    // Taken by init() before each test. waitForFolderAsBefore() compares against it, and cleanup()
    // deletes whatever is not in it.
    QStringList m_entriesBefore;
    // A file system this test mounted, to unmount after it.
    QString m_mounted;
};

// A failure here keeps Qt Test from running the tests at all, which matters: the checks come
// before the engine starts, so nothing is downloaded unless the standard download folder is the
// one inside the temporary home.
void TestDownloads::initTestCase()
{
    QVERIFY(QFileInfo(downloadFolder()).isDir());
    // Shows that the environment set in main() took effect. If it had not, the program under test
    // would offer and write files in the real user's download folder.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), downloadFolder());
    startEngine();
}

// The list is taken anew for each test, so the left-over partial files that are meant to stay
// count as part of the folder and do not upset later comparisons.
void TestDownloads::init()
{
    startTest();
    m_entriesBefore = downloadFolderEntries();
}

// Runs after failed and skipped tests too, so it undoes what a test may have left half done,
// whether or not that test got so far. The order matters: the engine's side is closed first, then
// the folders are made reachable and writable again, and only then is their content removed.
void TestDownloads::cleanup()
{
    endTest();
    m_host.reset();
    // Requests still held would otherwise go on being held in the next test, which uses the same
    // site.
    m_site.setStalled(SampleSite::downloadPath(), false);
    m_site.setStalled(SampleSite::namedDownloadPath(), false);
    // Has to come before the removal below, as a folder cannot be removed while a file system is
    // mounted on it.
    if (!m_mounted.isEmpty()) {
        QProcess::execute(QStringLiteral("umount"), {m_mounted});
        m_mounted.clear();
    }
    // The read-only case takes the right to write from this folder, and without that right nothing
    // inside it could be deleted. If the folder does not exist the call merely fails, and its
    // result is not used.
    const QString small = QDir(downloadFolder()).filePath(QStringLiteral("small"));
    QFile::setPermissions(small,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Only there if a test stopped between its two renames. The folder has to be back under its
    // own name before the loop below lists it, and before the next test needs it.
    QDir home(homeFolder->path());
    if (home.exists(QStringLiteral("Downloads.away")))
        home.rename(QStringLiteral("Downloads.away"), QStringLiteral("Downloads"));
    // Lies in the home folder itself, where the loop over the download folder does not reach.
    QFile::remove(home.filePath(QStringLiteral("saved.html")));
    // What a test saved goes; the left-over files stay for their own test.
    for (const QString &entry : downloadFolderEntries()) {
        const QString path = QDir(downloadFolder()).filePath(entry);
        if (m_entriesBefore.contains(entry))
            continue;
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

// Knows the page by its exact title, so the pages a test moves between need different titles. On a
// failure it ends only itself; the caller has to look at currentTestFailed().
void TestDownloads::waitForPage(QWebEngineView *view, const QString &title)
{
    QELHS_WAIT(view->title() == title, stepMs,
               QStringLiteral("the page \"%1\"; the view shows \"%2\" at %3")
                   .arg(title, view->title(), view->url().toString()));
}

// A download window counts as having been let through just as a save dialog does. Either one ends
// the wait early, with an account of what was seen, instead of letting it run out.
void TestDownloads::waitForRefusal(QWidget *view)
{
    QELHS_WAIT_UNLESS(!refusalIn(view).isEmpty(),
                      !m_saveDialog.suggested.isEmpty() || !downloadWindows().isEmpty(), stepMs,
                      QStringLiteral("the view to say that a download was refused; ") +
                          downloadSeen());
}

// Compares the whole list, so a file that has gone missing fails it as well as one that was added.
// It waits because partial files are cleared away some time after the dialog or window has closed.
void TestDownloads::waitForFolderAsBefore(int timeoutMs)
{
    QELHS_WAIT(downloadFolderEntries() == m_entriesBefore, timeoutMs,
               QStringLiteral("the download folder to hold only [%1]; it holds [%2]")
                   .arg(m_entriesBefore.join(QStringLiteral(", ")),
                        downloadFolderEntries().join(QStringLiteral(", "))));
}

// The window can tell of the end before the engine has dropped the transfer, so the state is
// waited for and not read once. Needs m_download to be set, that is, the engine to have asked
// about a download in this test.
void TestDownloads::waitForCancelledDownload()
{
    QVERIFY(m_download);
    QELHS_WAIT(m_download->state() == QWebEngineDownloadRequest::DownloadCancelled, stepMs,
               QStringLiteral("the engine to cancel the download; it is in state %1")
                   .arg(int(m_download->state())));
}

void TestDownloads::shouldRemoveOnlyItsOwnLeftOverPartialFiles()
{
    // The engine was brought up in initTestCase().
    QVERIFY(!QFileInfo::exists(leftOver().stale));
    QVERIFY(QFileInfo::exists(leftOver().ofARunningProcess));
    QVERIFY(QFileInfo::exists(leftOver().ofAnotherProgram));
}

// The first column is the Content-Disposition header the site is to send; the second is how the
// offered name has to end. An empty ending accepts whatever name is offered, since each string
// ends with the empty one, and leaves the judgement to isPlainName().
void TestDownloads::shouldOfferAPlainNameInTheDownloadFolder_data()
{
    QTest::addColumn<QString>("disposition");
    QTest::addColumn<QString>("extension");

    // Every name of the names' own table, as the server's extended form of
    // the header sends it, and two in the plain form.
    for (const SafeFileNameCases::Case &row : SafeFileNameCases::all()) {
        // The extended form carries the name as percent-encoded UTF-8, so a name with a space, "a
        // b", goes out as "a%20b".
        QTest::newRow(row.name) << QStringLiteral("attachment; filename*=UTF-8''") +
                                       QString::fromLatin1(QUrl::toPercentEncoding(row.suggested))
                                << SafeFileNameCases::extensionOf(row.offered);
    }
    // Taken from the download folder, this path would climb to the home folder and down into its
    // .config folder. Only the extension may survive.
    QTest::newRow("plain form, climbing to autostart")
        << QStringLiteral("attachment; filename=\"../.config/autostart/Peakboard.desktop\"")
        << QStringLiteral(".desktop");
    // An absolute path, built from the temporary home, so that if it were followed the file would
    // turn up where the test looks for it.
    QTest::newRow("plain form, the home folder's .bashrc")
        << QStringLiteral("attachment; filename=\"%1/.bashrc\"").arg(homeFolder->path())
        << QString();
}

// Cancels the dialog by giving it no answer, so it checks two things: what was offered, and that a
// download which was offered but not accepted leaves nothing behind.
void TestDownloads::shouldOfferAPlainNameInTheDownloadFolder()
{
    QFETCH(QString, disposition);
    QFETCH(QString, extension);
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    QUrlQuery query;
    // Encoded once more so that the header arrives as one value, whatever characters it holds. A
    // "%20" in the disposition travels as "%2520", and undoing one layer gives back "%20", which
    // is what the header has to contain.
    query.addQueryItem(QStringLiteral("cd"),
                       QString::fromLatin1(QUrl::toPercentEncoding(disposition)));
    const QString address =
        siteAddress(SampleSite::namedDownloadPath(), query.toString(QUrl::FullyEncoded));

    m_host->navigate(address);

    QELHS_WAIT_UNLESS(m_saveDialog.suggested.size() == 1, downloadAnswered(), stepMs,
                      QStringLiteral("the save dialog; ") + downloadSeen());
    const QFileInfo offered(m_saveDialog.suggested.constFirst());
    // The folder is checked apart from the name: a suggestion with path parts must not move the
    // offer out of the download folder, not even into a folder below it.
    QCOMPARE(offered.absolutePath(), downloadFolder());
    QVERIFY2(isPlainName(offered.fileName()), qPrintable(offered.fileName()));
    QVERIFY2(offered.fileName().endsWith(extension), qPrintable(offered.fileName()));
    // Cancelled: nothing was written, in the download folder or elsewhere.
    waitForFolderAsBefore(5000);
    // The checking macros return only from the function they stand in. After a helper has failed,
    // the test itself would go on with state that never came about, so each call to a waiting
    // helper is followed by this look at the result.
    if (QTest::currentTestFailed())
        return;
    // The two places that the plain-form rows point at. Neither may exist, not even as an empty
    // folder made along the way.
    QVERIFY(!QFileInfo::exists(QDir(homeFolder->path()).filePath(QStringLiteral(".bashrc"))));
    QVERIFY(!QFileInfo::exists(QDir(homeFolder->path()).filePath(QStringLiteral(".config"))));
    QVERIFY(downloadWindows().isEmpty());
}

// Each row is one way for a page to set off a download with no user involved; the sample page
// reads it from the "how" part of its address.
void TestDownloads::shouldRefuseDownloadsThePageStartsByItself_data()
{
    QTest::addColumn<QString>("address");

    // "self": the page downloads its own address, which the view was sent to.
    for (const char *how : {"clicks", "location", "refresh", "blob", "data", "self"})
        QTest::newRow(how) << siteAddress(SampleSite::unaskedDownloadPath(),
                                          QStringLiteral("how=") + QLatin1String(how));
}

void TestDownloads::shouldRefuseDownloadsThePageStartsByItself()
{
    QFETCH(QString, address);
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    // Put in place before the navigation, as the page may start its download while it is still
    // loading.
    QSignalSpy offered(view->page()->profile(), &QWebEngineProfile::downloadRequested);

    m_host->navigate(address);

    // Waits for the engine's question first, so that a refusal seen afterwards answers a real
    // request and the test cannot pass because the page did nothing.
    QELHS_WAIT(!offered.isEmpty(), stepMs,
               QStringLiteral("the engine to ask about a download; the view shows \"%1\"")
                   .arg(view->title()));
    waitForRefusal(view);
    if (QTest::currentTestFailed())
        return;
    // A round trip through the page, so that whatever else it set off has
    // come in: no dialog, no window, one line in the view.
    evaluate(view->page(), QStringLiteral("document.title"));
    QVERIFY(m_saveDialog.suggested.isEmpty());
    QVERIFY(downloadWindows().isEmpty());
    QVERIFY(m_messages.informed.isEmpty());
    QCOMPARE(refusalIn(view),
             QStringLiteral("A download that this page started by itself was refused."));
    // The spy's first entry is the argument list of one signal, and downloadRequested has a single
    // argument, so this looks at the first request only. Telling the user is not enough; the
    // engine must also have dropped the transfer.
    for (const QVariant &request : offered.first()) {
        auto *download = request.value<QWebEngineDownloadRequest *>();
        QVERIFY(download);
        QELHS_WAIT(download->state() == QWebEngineDownloadRequest::DownloadCancelled, 10000,
                   QStringLiteral("the refused download to be cancelled; it is in state %1")
                       .arg(int(download->state())));
    }
    waitForFolderAsBefore(5000);
}

// The rows differ in what the user's input lands on. Only a link or a button makes a later
// download by the page count as asked for; input on plain text does not, be it by mouse or by key.
void TestDownloads::shouldCountOnlyAClickOnALinkOrAButton_data()
{
    QTest::addColumn<QString>("on");
    // A click on the target, or Enter once the page has put its focus there.
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("offered");

    QTest::newRow("plain text") << QStringLiteral("text") << false << false;
    // Page text that merely looks like the program's own line must count as text.
    QTest::newRow("a copy of the refused line") << QStringLiteral("notice") << false << false;
    QTest::newRow("a button") << QStringLiteral("button") << false << true;
    QTest::newRow("a link") << QStringLiteral("link") << false << true;
    QTest::newRow("Enter on plain text") << QStringLiteral("text") << true << false;
    QTest::newRow("Enter on a link") << QStringLiteral("link") << true << true;
}

void TestDownloads::shouldCountOnlyAClickOnALinkOrAButton()
{
    // Whatever the user clicks, the page downloads by script half a second
    // later.
    QFETCH(QString, on);
    QFETCH(bool, key);
    QFETCH(bool, offered);
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    m_host->navigate(
        siteAddress(SampleSite::downloadAfterAClickPath(), QStringLiteral("on=") + on));
    waitForPage(view, QStringLiteral("Download after a click"));
    if (QTest::currentTestFailed())
        return;

    if (key) {
        // The web view hands its input to an inner widget, its focus proxy, which is there only
        // once the page has something to show. Key events sent to the view itself would not reach
        // the page.
        QELHS_WAIT(view->focusProxy(), stepMs, QStringLiteral("the view's page to take input"));
        view->focusProxy()->setFocus();
        // Plain text cannot take the focus by itself; a tabIndex of 0 lets it, so the same script
        // serves both the text row and the link row. Focus given by script is not a click, so the
        // key that follows is the only user input. The closing 1 gives the script a plain value as
        // its result.
        evaluate(view->page(), QStringLiteral("document.getElementById('target').tabIndex = 0;"
                                              "document.getElementById('target').focus(); 1"));
        QTest::keyClick(view->focusProxy(), Qt::Key_Return);
    } else {
        clickTarget(view);
    }
    if (QTest::currentTestFailed())
        return;

    if (offered) {
        waitForSaveDialog(view, QStringList{QDir(downloadFolder()).filePath(downloadName())});
        if (QTest::currentTestFailed())
            return;
        // An offer and a refusal must exclude each other: a dialog together with a line of refusal
        // would be wrong too.
        QCOMPARE(refusalIn(view), QString());
    } else {
        waitForRefusal(view);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_saveDialog.suggested.isEmpty());
        QVERIFY(downloadWindows().isEmpty());
    }
}

// The counterpart of the refused cases: here the user's click or the program's own navigation
// stands behind the download, and a redirect on the way must not lose that.
void TestDownloads::shouldOfferADownloadTheUserAskedFor_data()
{
    QTest::addColumn<QString>("address");
    // Whether the user clicks the page's link to the download, which fills
    // the page; otherwise the program sends the view to the address.
    QTest::addColumn<bool>("click");

    QTest::newRow("a click on a link")
        << siteAddress(SampleSite::unaskedDownloadPath(), QStringLiteral("how=link")) << true;
    QTest::newRow("a click on a link that redirects")
        << siteAddress(SampleSite::unaskedDownloadPath(), QStringLiteral("how=redirected")) << true;
    QTest::newRow("sent to an address that redirects")
        << siteAddress(SampleSite::redirectToDownloadPath()) << false;
}

// For the rows without a click no page ever shows, as the address leads straight to a file; so the
// wait for the page's title belongs to the click rows only.
void TestDownloads::shouldOfferADownloadTheUserAskedFor()
{
    QFETCH(QString, address);
    QFETCH(bool, click);
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    m_host->navigate(address);
    if (click) {
        waitForPage(view, QStringLiteral("Unasked download"));
        if (QTest::currentTestFailed())
            return;
        clickTarget(view);
        if (QTest::currentTestFailed())
            return;
    }

    waitForSaveDialog(view, QStringList{QDir(downloadFolder()).filePath(downloadName())});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(refusalIn(view), QString());
}

// The download's final address is on another host than the one the program asked for. The test
// sees to it that the file is still accepted as the user's, fetched from the other host and saved
// in full.
void TestDownloads::shouldSaveTheUpdateThatTheServerSendsFromElsewhere()
{
    // As a maker's server commonly does: the Update address answers with a
    // redirect to the file on another host.
    const QString mirror =
        QStringLiteral("http://files.mirror.example:81") + SampleSite::downloadPath();
    // Has to be set before the button is pressed, since the press is what asks for this address.
    m_site.setRedirect(ServerAddress::download(BuildConfig::serverHost()), mirror);
    const QString destination = QDir(downloadFolder()).filePath(downloadName());
    m_saveDialog.answer = destination;

    pressUpdate();
    if (QTest::currentTestFailed())
        return;
    m_site.setRedirect(ServerAddress::download(BuildConfig::serverHost()), QString());

    waitForDownloadEnd(m_downloadWindow, QStringLiteral("Saved %1").arg(downloadName()));
    if (QTest::currentTestFailed())
        return;
    // Without this the test would also pass if the redirect had been ignored and the first host
    // had sent the file.
    QVERIFY(pageRequests().contains(mirror));
    QFile saved(destination);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compares the whole content, so a file that was cut short or had something added does not
    // pass for saved.
    QVERIFY(saved.readAll() == SampleSite::downloadBytes());
    QCOMPARE(refusalIn(engineViewIn(m_updateWindow->window(), "wb")), QString());
}

// The address was once given by the program, but the navigation to it has ended in another page.
// What that page does with the same address later is its own doing and must not profit from the
// earlier request.
void TestDownloads::shouldRefuseTheLandingPageDownloadingTheAddressSentTo()
{
    // The server redirects a lookup to a page that, left alone, later
    // downloads the lookup's own address.
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    const QString lookup =
        ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Grimbold"));
    m_site.setRedirect(lookup, ServerAddress::site(BuildConfig::serverHost()) + QLatin1Char('/'));
    m_host->navigate(lookup);
    waitForPage(view, QStringLiteral("Temrick's page"));
    if (QTest::currentTestFailed())
        return;
    // Lifted so that the address answers for itself again. The page's download is then asked for
    // at the lookup's address and not led back to the landing page.
    m_site.setRedirect(lookup, QString());
    // Begins only after the landing page is up, so the request it records is the one the script
    // below sets off.
    QSignalSpy offered(view->page()->profile(), &QWebEngineProfile::downloadRequested);

    // The download attribute makes the engine fetch the link's target as a file instead of going
    // there, and click() called from script involves no user input.
    evaluate(view->page(), QStringLiteral("const a = document.createElement('a');"
                                          "a.href = '%1'; a.download = 'scores.htm';"
                                          "document.body.appendChild(a); a.click();")
                               .arg(lookup));

    QELHS_WAIT(!offered.isEmpty(), stepMs,
               QStringLiteral("the engine to ask about the page's download"));
    // Makes sure that the refused address is the very one the view was sent to. With any other
    // address the refusal would prove nothing here.
    QCOMPARE(offered.first().first().value<QWebEngineDownloadRequest *>()->url(), QUrl(lookup));
    waitForRefusal(view);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_saveDialog.suggested.isEmpty());
    QVERIFY(downloadWindows().isEmpty());
}

void TestDownloads::shouldRefuseTheUpdateNotesDownloadingThemselves()
{
    // Set before the window is shown, because showing it is what loads the notes.
    m_site.setDownloadingItself(SampleSite::updateNotesPath(), true);
    m_updateWindow->show();
    QWebEngineView *view = engineViewIn(m_updateWindow->window(), "wb");
    QVERIFY(view);

    waitForRefusal(view);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(view->title(), QStringLiteral("Update notes"));
    QVERIFY(m_saveDialog.suggested.isEmpty());
    // Switched off so that the notes set off no further download, and the one dialog counted at
    // the end can only come from the button.
    m_site.setDownloadingItself(SampleSite::updateNotesPath(), false);
    // The Update button's download is still the user's.
    pressUpdate();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_saveDialog.suggested.size(), 1);
}

// Two pages are open side by side: one keeps trying to download, the other gets the user's mouse
// and keys. A permission kept for the whole program instead of for each view would let the first
// page through on the second one's input.
void TestDownloads::shouldCountAClickOnlyInTheViewThatGotIt()
{
    openLookupWindow();
    if (QTest::currentTestFailed())
        return;
    m_lookupWindow->findChild<WebViewHost *>(QStringLiteral("wbc1"))
        ->navigate(siteAddress(SampleSite::unaskedDownloadPath(), QStringLiteral("how=repeat")));
    m_lookupWindow->findChild<WebViewHost *>(QStringLiteral("wbHS"))
        ->navigate(ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Grimbold")));
    waitForPage(m_left, QStringLiteral("High scores: Grimbold"));
    if (QTest::currentTestFailed())
        return;
    waitForRefusal(m_right);
    if (QTest::currentTestFailed())
        return;
    QELHS_WAIT(m_left->focusProxy(), stepMs, QStringLiteral("the left panel's page to take input"));

    // The compare panel's page goes on clicking its link while the user
    // clicks into the left panel's page, and types there.
    const auto clicks = [this] {
        const QString title = m_right->title();
        return QStringView(title).mid(7).toInt();
    };
    // Several rounds, as the user's input and the page's clicks are not in step, and one round
    // might miss the moment when they meet.
    for (int i = 0; i < 5; ++i) {
        const int before = clicks();
        QWidget *input = m_left->focusProxy();
        QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
        QTest::keyClick(input, Qt::Key_Down);
        // Waits for three more clicks by the page after the user's input, so that some of them
        // surely fall after it: with 4 counted before, the round ends at 7 or more.
        QELHS_WAIT(clicks() >= before + 3, 10000,
                   QStringLiteral("the compare panel's page to click on, from %1 clicks; it "
                                  "has %2")
                       .arg(before)
                       .arg(clicks()));
    }

    QVERIFY(m_saveDialog.suggested.isEmpty());
    QVERIFY(downloadWindows().isEmpty());
    QCOMPARE(refusalIn(m_left), QString());
}

// Call it before the navigation it is meant for. The three answers share one trait: the view's
// navigation gets nowhere, so no page ever takes over the address the view was sent to.
void TestDownloads::answerWithoutAPage(const QString &address, const QString &answer)
{
    if (answer == QLatin1String("no content")) {
        m_site.setNoContent(address, true);
    } else if (answer == QLatin1String("redirect to no content")) {
        // The redirect's target is the one that gives no content, so the final address differs
        // from the one the program asked for.
        const QString empty = siteAddress(SampleSite::lookupPath(), QStringLiteral("name=Nobody"));
        m_site.setRedirect(address, empty);
        m_site.setNoContent(empty, true);
    } else {
        // Catches a misspelt data row, which would otherwise be treated as "held".
        QCOMPARE(answer, QStringLiteral("held"));
        // Holding goes by path alone, so requests for this path are held whatever their query.
        m_site.setStalled(QUrl(address).path(), true);
    }
}

// The spy must have been made before the navigation started, or an early loadFinished would be
// missed and the wait would run out.
void TestDownloads::waitForAnswerWithoutAPage(QWebEngineView *view, const QSignalSpy &loads,
                                              const QString &address, const QString &answer)
{
    // A held request never finishes loading, so the view has no signal to wait for; the site's own
    // list of held requests tells that the navigation got there.
    if (answer == QLatin1String("held"))
        QELHS_WAIT(m_site.heldRequests().contains(address), stepMs,
                   QStringLiteral("the site to hold the request for %1; it had %2")
                       .arg(address, pageRequests().join(QStringLiteral(", "))));
    else
        QELHS_WAIT(!loads.isEmpty(), stepMs,
                   QStringLiteral("the navigation to %1 to end; the view shows \"%2\" at %3")
                       .arg(address, view->title(), view->url().toString()));
    // Only now may the address answer with its file. Earlier, the first view's navigation would
    // have become a download itself; later, the other page would have nothing to download.
    m_site.clearRedirects();
    m_site.setStalled(QUrl(address).path(), false);
}

// Expects the address to answer with a file by now, and a page to be loaded in the view that can
// run the script. On return m_download is the refused request.
void TestDownloads::downloadByItself(QWebEngineView *view, const QString &address)
{
    // Drops what earlier steps recorded, so that the request checked at the end is the one this
    // page made.
    forgetDownloadsSeen();
    // An empty download attribute still asks for a download but suggests no name of its own.
    evaluate(view->page(), QStringLiteral("const a = document.createElement('a');"
                                          "a.href = '%1'; a.download = '';"
                                          "document.body.appendChild(a); a.click();")
                               .arg(address));
    waitForRefusal(view);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_saveDialog.suggested.isEmpty());
    QVERIFY(downloadWindows().isEmpty());
    QVERIFY(m_download);
    // Ties the refusal to the address under test and not to some other download of the page.
    QCOMPARE(m_download->url(), QUrl(address));
}

void TestDownloads::shouldLetNoOtherViewUseAnAddressSentTo_data()
{
    QTest::addColumn<QString>("answer");

    for (const char *answer : {"no content", "redirect to no content", "held"})
        QTest::newRow(answer) << QString::fromLatin1(answer);
}

// The left panel's navigation leaves an address open that the user did ask for. It must stay tied
// to that panel: the same address, asked for by a page in the other panel, is still that page's
// own doing.
void TestDownloads::shouldLetNoOtherViewUseAnAddressSentTo()
{
    // The left panel is sent to an address that shows no page; the compare
    // panel's page, left alone, then downloads it.
    QFETCH(QString, answer);
    openLookupWindow();
    if (QTest::currentTestFailed())
        return;
    m_lookupWindow->findChild<WebViewHost *>(QStringLiteral("wbc1"))
        ->navigate(ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Grimbold")));
    waitForPage(m_right, QStringLiteral("High scores: Grimbold"));
    if (QTest::currentTestFailed())
        return;
    // The encoded query reads "attachment; filename=scores.exe", so once the site answers
    // normally, the address gives a file and not a page.
    const QString address = siteAddress(SampleSite::namedDownloadPath(),
                                        QStringLiteral("cd=attachment%3B%20filename%3Dscores.exe"));
    answerWithoutAPage(address, answer);
    QSignalSpy loads(m_left.data(), &QWebEngineView::loadFinished);

    m_lookupWindow->findChild<WebViewHost *>(QStringLiteral("wbHS"))->navigate(address);

    waitForAnswerWithoutAPage(m_left, loads, address, answer);
    if (QTest::currentTestFailed())
        return;
    downloadByItself(m_right, address);
    if (QTest::currentTestFailed())
        return;
    // The refusal must show where the download was started, not in the panel that was first sent
    // to the address.
    QCOMPARE(refusalIn(m_left), QString());
}

// The same three answers, here met by the Update button's address.
void TestDownloads::shouldRefuseTheUpdateDownloadedByALookupPage_data()
{
    shouldLetNoOtherViewUseAnAddressSentTo_data();
}

// Like the test with two panels, but across two windows: the address belongs to the update window,
// and the page that tries to use it sits in the lookup window.
void TestDownloads::shouldRefuseTheUpdateDownloadedByALookupPage()
{
    // The Update button's address shows no page; the lookup panel's page,
    // left alone, then downloads it.
    QFETCH(QString, answer);
    openLookupWindow();
    if (QTest::currentTestFailed())
        return;
    m_lookupWindow->findChild<WebViewHost *>(QStringLiteral("wbHS"))
        ->navigate(ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Grimbold")));
    waitForPage(m_left, QStringLiteral("High scores: Grimbold"));
    if (QTest::currentTestFailed())
        return;
    m_updateWindow->show();
    frmUpdate *window = m_updateWindow->window();
    QVERIFY(window);
    QWebEngineView *view = engineViewIn(window, "wb");
    QVERIFY(view);
    waitForPage(view, QStringLiteral("Update notes"));
    if (QTest::currentTestFailed())
        return;
    const QString address = ServerAddress::download(BuildConfig::serverHost());
    answerWithoutAPage(address, answer);
    QSignalSpy loads(view, &QWebEngineView::loadFinished);

    // Clicked directly and not through pressUpdate(), since with these answers no save dialog and
    // no download follow the click.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdUpdate")),
                      Qt::LeftButton);

    waitForAnswerWithoutAPage(view, loads, address, answer);
    if (QTest::currentTestFailed())
        return;
    downloadByItself(m_left, address);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(refusalIn(view), QString());
    // A navigation that brings no page leaves the old one standing, so the notes must still be
    // there.
    QCOMPARE(view->title(), QStringLiteral("Update notes"));
}

void TestDownloads::shouldSaveUnderALongName()
{
    // 250 bytes: too long for the partial name if it were kept whole there.
    const QString name = QString(246, QLatin1Char('p')) + QStringLiteral(".exe");
    const QString destination = QDir(downloadFolder()).filePath(name);
    m_saveDialog.answer = destination;
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("cd"),
                       QString::fromLatin1(QUrl::toPercentEncoding(
                           QStringLiteral("attachment; filename=\"%1\"").arg(name))));
    m_host->navigate(
        siteAddress(SampleSite::namedDownloadPath(), query.toString(QUrl::FullyEncoded)));

    waitForSaveDialog(view, QStringList{destination});
    if (QTest::currentTestFailed())
        return;
    waitForDownloadWindow(view);
    if (QTest::currentTestFailed())
        return;
    QWidget *window = downloadWindows().constFirst();
    waitForDownloadEnd(window, QStringLiteral("Saved %1").arg(name));
    if (QTest::currentTestFailed())
        return;
    QFile saved(destination);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == SampleSite::downloadBytes());
    // The window fits on the screen; the name shows shortened in its middle
    // and whole in the tooltip, and the whole message shows.
    // Its frame comes when the window has been placed.
    QELHS_WAIT(window->frameGeometry().width() <= window->screen()->availableGeometry().width(),
               10000,
               QStringLiteral("the window to fit on the screen; its frame is %1 wide")
                   .arg(window->frameGeometry().width()));
    auto *file = window->findChild<QLabel *>(QStringLiteral("downloadFile"));
    QVERIFY(file);
    QCOMPARE(file->toolTip(), QDir::toNativeSeparators(destination));
    // U+2026 is the ellipsis put in place of what was left out.
    QVERIFY2(file->text().contains(QChar(0x2026)), qPrintable(file->text()));
    // Measures the text in the label's own font: shortened is not enough, it also has to fit the
    // width the label got.
    QVERIFY(file->fontMetrics().horizontalAdvance(file->text()) <= file->width());
    auto *status = window->findChild<QLabel *>(QStringLiteral("downloadStatus"));
    QCOMPARE(status->text(),
             QStringLiteral("Saved %1.").arg(QDir::toNativeSeparators(destination)));
    // A wrapped label needs more height the narrower it is, and the layout settles only after the
    // text has changed; hence a wait for the height that its present width asks for.
    QELHS_WAIT(status->height() >= status->heightForWidth(status->width()), 10000,
               QStringLiteral("the whole message to show: %1 high, %2 needed")
                   .arg(status->height())
                   .arg(status->heightForWidth(status->width())));
    QVERIFY(status->geometry().right() < window->width());
    QVERIFY(status->geometry().bottom() < window->height());
}

// Watches the objects named "downloadJob", which are found below the profile. The profile outlives
// the single download, so a job that did not go with its window would stay and pile up there.
void TestDownloads::shouldLetGoOfEveryDownloadThatEnded()
{
    // Saved, cut off and cancelled downloads, each window closed once it has
    // told how the download ended.
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    QWebEngineProfile *profile = view->page()->profile();
    const QString destination = QDir(downloadFolder()).filePath(downloadName());
    m_saveDialog.answer = destination;
    for (int i = 0; i < 6; ++i) {
        // Six rounds go twice through three endings by i % 3: rounds 0 and 3 are saved, 1 and 4
        // are cut off after 100000 bytes, 2 and 5 are slowed down and cancelled. The value -1
        // takes the cut-off away again, and zeros take the slowing away, so no round inherits the
        // setting of the one before.
        m_site.setCutOff(SampleSite::downloadPath(), i % 3 == 1 ? 100000 : -1);
        m_site.setThrottle(i % 3 == 2 ? 16 * 1024 : 0, i % 3 == 2 ? 40 : 0);
        // Several downloads share one test here, so the records of the last round are cleared, or
        // its dialog would be taken for this round's.
        m_saveDialog.suggested.clear();
        forgetDownloadsSeen();
        m_host->navigate(siteAddress(SampleSite::downloadPath()));
        waitForDownloadWindow(view);
        if (QTest::currentTestFailed())
            return;
        QWidget *window = downloadWindows().constFirst();
        // Exactly one: a job left from an earlier round would make it two.
        QCOMPARE(profile->findChildren<QObject *>(QStringLiteral("downloadJob")).size(), 1);
        if (i % 3 == 2)
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("downloadCancel")),
                              Qt::LeftButton);
        waitForDownloadEnd(window, i % 3 == 0 ? QStringLiteral("Saved %1").arg(downloadName())
                                   : i % 3 == 1
                                       ? QStringLiteral("Failed %1").arg(downloadName())
                                       : QStringLiteral("Cancelled %1").arg(downloadName()));
        if (QTest::currentTestFailed())
            return;
        // Turns null when the window is deleted. It shows that closing destroys the window and
        // does not just hide it.
        QPointer<QWidget> closing = window;
        QVERIFY(window->close());
        QELHS_WAIT(!closing, 10000, QStringLiteral("the closed download window to go"));
        QELHS_WAIT(profile->findChildren<QObject *>(QStringLiteral("downloadJob")).isEmpty(), 10000,
                   QStringLiteral("the download's job to go with its window"));
    }
    // Round 5 was cancelled and round 4 cut off, both with this same destination; the file saved
    // in round 3 must have outlived them.
    QVERIFY(QFileInfo::exists(destination));
}

// The update window's last navigation was to the download. If the program brought the crashed view
// back by repeating that, the user would be asked a second time; it has to return to the notes
// instead.
void TestDownloads::shouldNotAskAgainWhenTheRendererDiesAfterUpdate()
{
#if !defined(Q_OS_UNIX)
    QSKIP("The renderer is ended with a Unix signal");
#endif
    pressUpdate();
    if (QTest::currentTestFailed())
        return;
    QWebEngineView *view = engineViewIn(m_updateWindow->window(), "wb");
    const QString notes = ServerAddress::updateNotes(BuildConfig::serverHost());
    const QString download = ServerAddress::download(BuildConfig::serverHost());
    // The starting point for the comparison below: the notes were loaded with the window, the
    // download by the button.
    QCOMPARE(pageRequests(), (QStringList{notes, download}));
    QSignalSpy terminated(view->page(), &QWebEnginePage::renderProcessTerminated);

    QVERIFY(killRenderer(view->page()));

    QELHS_WAIT(terminated.size() == 1, stepMs, QStringLiteral("the renderer's end to be told"));
    // The notes come back, and nothing else is asked for.
    QELHS_COMPARE_WHEN_COMPLETE(pageRequests(), (QStringList{notes, download, notes}));
    waitForPage(view, QStringLiteral("Update notes"));
    if (QTest::currentTestFailed())
        return;
    // Looked at once more after the notes are back on screen, since a stray request could still
    // come in while they load. A repeated download would show as a fourth entry.
    QCOMPARE(pageRequests(), (QStringList{notes, download, notes}));
    QCOMPARE(m_saveDialog.suggested.size(), 1);
}

void TestDownloads::shouldTellHowTheDownloadEnded_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title");

    QTest::newRow("saved") << "saved" << QStringLiteral("Saved %1").arg(downloadName());
    QTest::newRow("cut off") << "cut off" << QStringLiteral("Failed %1").arg(downloadName());
    QTest::newRow("cancelled") << "cancelled" << QStringLiteral("Cancelled %1").arg(downloadName());
}

void TestDownloads::shouldTellHowTheDownloadEnded()
{
    QFETCH(QString, how);
    QFETCH(QString, title);
    const qint64 size = SampleSite::downloadBytes().size();
    // Cutting off after a third should leave the bar at 33: of 4000000 bytes, 1333333 arrive, and
    // 1333333 * 100 / 4000000 is 33 in whole numbers.
    const qint64 cutOffAfter = size / 3;
    if (how == QLatin1String("cut off"))
        m_site.setCutOff(SampleSite::downloadPath(), cutOffAfter);
    // Slow enough that the window is seen while the transfer runs, however
    // fast the engine is; slower still for the user to cancel it.
    if (how == QLatin1String("cancelled"))
        m_site.setThrottle(16 * 1024, 40);
    else
        m_site.setThrottle(64 * 1024, 20);
    m_saveDialog.answer = QDir(downloadFolder()).filePath(downloadName());

    pressUpdate();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_downloadWindow->windowTitle(), QStringLiteral("Downloading %1").arg(downloadName()));
    auto *progress =
        m_downloadWindow->findChild<QProgressBar *>(QStringLiteral("downloadProgress"));
    // Cancels only after some progress has shown, because the bar is later expected to stand
    // strictly between 0 and 100.
    if (how == QLatin1String("cancelled")) {
        waitForProgress(m_downloadWindow);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(
            m_downloadWindow->findChild<QPushButton *>(QStringLiteral("downloadCancel")),
            Qt::LeftButton);
    }

    waitForDownloadEnd(m_downloadWindow, title);
    if (QTest::currentTestFailed())
        return;
    if (how == QLatin1String("saved"))
        QCOMPARE(progress->value(), 100);
    else if (how == QLatin1String("cut off"))
        QCOMPARE(progress->value(), int(cutOffAfter * 100 / size));
    else
        QVERIFY2(progress->value() > 0 && progress->value() < 100,
                 qPrintable(QString::number(progress->value())));
    // A bar whose maximum is 0 shows only that something is going on. 100 means that it still
    // tells a share, also after a failure.
    QCOMPARE(progress->maximum(), 100);
    // The whole message shows, however many lines it takes.
    auto *status = m_downloadWindow->findChild<QLabel *>(QStringLiteral("downloadStatus"));
    QELHS_WAIT(status->height() >= status->heightForWidth(status->width()), 10000,
               QStringLiteral("the whole message to show: %1 high, %2 needed")
                   .arg(status->height())
                   .arg(status->heightForWidth(status->width())));
    QVERIFY(m_downloadWindow->height() >= m_downloadWindow->minimumSizeHint().height());
    QVERIFY(status->geometry().bottom() < m_downloadWindow->height());
}

// Leaves m_downloadWindow showing a running download with some of it done, so the caller has time
// to disturb it. The throttle must be set before the button is pressed.
void TestDownloads::startSlowDownload(const QString &destination)
{
    m_site.setThrottle(16 * 1024, 40); // some ten seconds for the whole file
    m_saveDialog.answer = destination;
    pressUpdate();
    if (QTest::currentTestFailed())
        return;
    waitForProgress(m_downloadWindow);
}

// Stops early when the title no longer begins with "Downloading", because a download that has
// already ended will make no more progress.
void TestDownloads::waitForProgress(QWidget *window)
{
    auto *progress = window->findChild<QProgressBar *>(QStringLiteral("downloadProgress"));
    QELHS_WAIT_UNLESS(progress->value() > 0,
                      !window->windowTitle().startsWith(QLatin1String("Downloading")), stepMs,
                      QStringLiteral("the download to get under way; its window says \"%1\": %2")
                          .arg(window->windowTitle(), downloadStatusIn(window)));
}

void TestDownloads::shouldCancelWhenTheWindowCloses()
{
    startSlowDownload(QDir(downloadFolder()).filePath(downloadName()));
    if (QTest::currentTestFailed())
        return;
    // One more entry than before: the running transfer keeps a single file, and keeps it in the
    // chosen folder.
    QCOMPARE(downloadFolderEntries().size(), m_entriesBefore.size() + 1);

    QVERIFY(m_downloadWindow->close());

    // First the engine has to give up the transfer, then its partial file has to go. Closing the
    // window alone would fulfil neither.
    waitForCancelledDownload();
    if (QTest::currentTestFailed())
        return;
    waitForFolderAsBefore(10000);
}

void TestDownloads::shouldCloseAFinishedDownloadWithAKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // The Enter key of the number pad is a key of its own and comes with the keypad modifier, as a
    // real keyboard sends it.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// Presses the same key twice: during the download, when it must do nothing, and after the end,
// when it must close the window without touching the saved file.
void TestDownloads::shouldCloseAFinishedDownloadWithAKey()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // Slows the transfer so that the first key press comes while it is still running.
    m_site.setThrottle(64 * 1024, 20);
    m_saveDialog.answer = QDir(downloadFolder()).filePath(downloadName());
    pressUpdate();
    if (QTest::currentTestFailed())
        return;
    // The window is expected to be deleted under the test's hands. This pointer turns null then,
    // which is what the last wait looks for.
    const QPointer<QWidget> window = m_downloadWindow;
    window->activateWindow();
    // The key goes where the user's would: to the window's focus, its button.
    const auto press = [&] {
        // Falls back to the window itself if none of its widgets has the focus.
        QWidget *focus = window->focusWidget() ? window->focusWidget() : window.data();
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    };

    // While the download runs, the key gives nothing up.
    press();
    QVERIFY(window);
    // That the download ends as saved, and not as cancelled, shows that the first key press had no
    // effect on it.
    waitForDownloadEnd(window, QStringLiteral("Saved %1").arg(downloadName()));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFileInfo::exists(m_saveDialog.answer));
    press();

    QELHS_WAIT(!window, 10000, QStringLiteral("the finished download's window to close"));
    QVERIFY(QFileInfo::exists(m_saveDialog.answer));
}

// The folder the user chose is deleted during the transfer. The program must report that and must
// not create the folder anew to get its file in.
void TestDownloads::shouldNotMakeAFolderThatWentAway()
{
    const QString folder = QDir(downloadFolder()).filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(folder));
    // Slow, so that the folder can be taken away while data is still coming in.
    startSlowDownload(QDir(folder).filePath(downloadName()));
    if (QTest::currentTestFailed())
        return;

    QVERIFY(QDir(folder).removeRecursively());

    waitForDownloadEnd(m_downloadWindow, QStringLiteral("Failed %1").arg(downloadName()));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(
        downloadStatus(),
        QStringLiteral("%1 could not be saved: the folder %2 no longer exists.")
            .arg(QDir::toNativeSeparators(m_saveDialog.answer), QDir::toNativeSeparators(folder)));
    // The engine lets go of the transfer; the folder stays gone.
    waitForCancelledDownload();
    if (QTest::currentTestFailed())
        return;
    // Looked at only after the engine has let go, since a late write could have brought the folder
    // back.
    QVERIFY(!QFileInfo::exists(folder));
    waitForFolderAsBefore(5000);
}

void TestDownloads::shouldShowHowFarAFailedWriteGot_data()
{
    QTest::addColumn<bool>("fullDisk");

    QTest::newRow("read-only folder") << false;
    QTest::newRow("full disk") << true;
}

// The bar must show what was written, not what was received. Four cases lead there: an ordinary
// user gets a folder without the right to write, root gets a read-only file system, and the full
// disk needs a small file system, which root can mount and which is skipped for others.
void TestDownloads::shouldShowHowFarAFailedWriteGot()
{
    QFETCH(bool, fullDisk);
    const qint64 room = 256 * 1024;
    const QString folder = QDir(downloadFolder()).filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(folder));
    // Permissions do not hold root back: a file system of its own does.
    const bool root = runsAsRoot();
    if (root || fullDisk) {
        // The limit is given in bytes, here 262144. The file is expected to be larger than that,
        // so the disk fills up part of the way through.
        const QString options =
            fullDisk ? QStringLiteral("size=%1").arg(room) : QStringLiteral("ro,size=%1").arg(room);
        // Without root's rights the mount is not even tried. The empty folder is removed before
        // skipping.
        if (!root ||
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               options, QStringLiteral("tmpfs"), folder}) != 0) {
            QDir().rmdir(folder);
            QSKIP("A small file system of the test's own could not be mounted");
        }
        // Set only once the mount has worked, so cleanup() unmounts nothing that is not there.
        m_mounted = folder;
    } else {
        // The folder can still be entered and listed, so the failure comes from the writing and
        // not from a path that cannot be reached.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    m_saveDialog.answer = QDir(folder).filePath(downloadName());

    pressUpdate();
    if (QTest::currentTestFailed())
        return;

    waitForDownloadEnd(m_downloadWindow, QStringLiteral("Failed %1").arg(downloadName()));
    if (QTest::currentTestFailed())
        return;
    auto *progress =
        m_downloadWindow->findChild<QProgressBar *>(QStringLiteral("downloadProgress"));
    const QString reason = fullDisk ? QStringLiteral("Insufficient space on the target drive")
                                    : QStringLiteral("The file cannot be written locally, due "
                                                     "to access restrictions");
    QCOMPARE(downloadStatus(), QStringLiteral("The download failed: %1. %2 was not saved.")
                                   .arg(reason, QDir::toNativeSeparators(m_saveDialog.answer)));
    // No further than the disk took, although every byte came in.
    const qint64 size = SampleSite::downloadBytes().size();
    // The bound is the share of the file that fits on the disk. For a file of 4 MiB it would be
    // 262144 * 100 / 4194304, that is 6 in whole numbers.
    QVERIFY2(progress->value() <= int(room * 100 / size),
             qPrintable(QString::number(progress->value())));
    if (!fullDisk)
        QCOMPARE(progress->value(), 0);
    QCOMPARE(progress->maximum(), 100);
    // A partial file has to be removed even though the write failed. The folder is looked at
    // itself, as it lies below the one that other tests compare.
    QELHS_WAIT(entriesIn(folder).isEmpty(), 10000,
               QStringLiteral("the chosen folder to be left empty; it holds [%1]")
                   .arg(entriesIn(folder).join(QStringLiteral(", "))));
}

void TestDownloads::shouldSaveThePageWithoutMakingTheDownloadFolder_data()
{
    QTest::addColumn<bool>("answered");

    QTest::newRow("cancelled") << false;
    QTest::newRow("saved") << true;
}

// With the download folder gone, the dialog has to start in the home folder. Neither asking nor
// saving may create the missing folder.
void TestDownloads::shouldSaveThePageWithoutMakingTheDownloadFolder()
{
    QFETCH(bool, answered);
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    m_host->navigate(ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Grimbold")));
    waitForPage(view, QStringLiteral("High scores: Grimbold"));
    if (QTest::currentTestFailed())
        return;
    QDir home(homeFolder->path());
    // Renamed instead of deleted, because it holds the left-over files; cleanup() renames it back
    // if the test stops before its own second rename.
    QVERIFY(home.rename(QStringLiteral("Downloads"), QStringLiteral("Downloads.away")));
    const QString saved = home.filePath(QStringLiteral("saved.html"));
    if (answered)
        m_saveDialog.answer = saved;

    // The view's context menu holds this action.
    QAction *savePage = view->pageAction(QWebEnginePage::SavePage);
    // Read before the action is triggered and used only in the failure message, where it tells a
    // disabled action from a dialog that did not come.
    const bool enabled = savePage->isEnabled();
    savePage->trigger();

    // The program asks at once, from the view's own menu.
    QELHS_WAIT(m_saveDialog.suggested.size() == 1, 10000,
               QStringLiteral("the save dialog for the page; it was asked %1 times, the action "
                              "was %2, the view shows \"%3\" at %4")
                   .arg(m_saveDialog.suggested.size())
                   .arg(enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                        view->title(), view->url().toString()));
    QCOMPARE(QFileInfo(m_saveDialog.suggested.constFirst()).absolutePath(), home.path());
    if (answered) {
        waitForDownloadWindow(view);
        if (QTest::currentTestFailed())
            return;
        waitForDownloadEnd(downloadWindows().constFirst(), QStringLiteral("Saved saved.html"));
        if (QTest::currentTestFailed())
            return;
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file must hold the page that was showing, not just exist.
        QVERIFY(file.readAll().contains("High scores: Grimbold"));
    } else {
        // A round trip through the page, for anything else to come in.
        QCOMPARE(textOf(view->page(), QStringLiteral("player")), QStringLiteral("Grimbold"));
        QVERIFY(downloadWindows().isEmpty());
    }
    QVERIFY(!home.exists(QStringLiteral("Downloads")));
    // Would fail as well if a new folder of that name were in the way.
    QVERIFY(home.rename(QStringLiteral("Downloads.away"), QStringLiteral("Downloads")));
    QCOMPARE(m_saveDialog.suggested.size(), 1);
}

// The order is the point here: the temporary home first, then the environment, then the folder and
// its left-over files, and only then the application, which must find all of it in place. The home
// is declared before the application and so is destroyed after it, when nothing of the program is
// using the folder any more.
int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // Without a folder of its own the run stops before anything is touched, instead of falling
    // back to the user's home.
    if (!home.isValid())
        return 1;
    homeFolder = &home;
    qputenv("HOME", QFile::encodeName(home.path()));
    // Each of these would take precedence over HOME and lead the program's folders back out of the
    // temporary home. Unset, the places derived from HOME apply.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_DOWNLOAD_DIR"})
        qunsetenv(name);
    QDir(home.path()).mkpath(QStringLiteral("Downloads"));
    // Before the application is made, also because it forks, which is best done while the process
    // has no other threads.
    makeLeftOverPartialFiles();

    prepareTestProcess();
    QApplication app(argc, argv);
    // Fixes the resolution used for fonts, so that text widths and window sizes do not depend on
    // the screen the test runs on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDownloads test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int status = QTest::qExec(&test, argc, argv);
    // The pointer must not outlive its use: from here on downloadFolder() may not be called. The
    // folder itself goes when main() returns, after the test object and the application.
    homeFolder = nullptr;
    return status;
}

#include "tst_downloads.moc"
