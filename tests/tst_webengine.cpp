// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The real web engine plugin behind the real windows, fed by the sample site
// through the application proxy: lookups, the update notes, downloads, pages
// that want new windows or permissions, and renderer crashes.

#include "config/serveraddress.h"
#include "enginefixture.h"
#include "testmain.h"
#include "widgets/namebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProgressBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace EngineTest;

namespace {

// Drives the real engine through whole user actions and judges the outcome from several sides: the
// page's text and title, the requests that reached the sample site, the files in a temporary
// folder and the open windows. A test first sets the answers it needs, such as the save dialog's
// path or the site's throttle, then acts, then waits with time limits, because loads, downloads
// and renderer deaths are reported through the event loop. Once a wait has succeeded, plain
// comparisons check what must not have happened meanwhile.
constexpr QLatin1String downloadName("Peakboard.exe");
constexpr char olderVersion[] = "the version the user had before";

// A file that cannot be opened reads as empty. Comparing with known, non-empty contents therefore
// fails for a missing file, but absence itself has to be asked with QFileInfo::exists().
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing empties an existing file first. A short write counts as failure, and the
// file is closed when it goes out of scope on return.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A set, because the order of Qt's list carries no promise and two snapshots are compared for
// equality.
QSet<QWidget *> topLevelWidgets()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    return QSet<QWidget *>(widgets.cbegin(), widgets.cend());
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so a row gets a folder of its own and
// saved files do not carry over to the next.
class TestWebEngine : public EngineFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shouldShowTheLookedUpPlayerInTheLeftView_data();
    void shouldShowTheLookedUpPlayerInTheLeftView();
    void shouldLoadTheUpdateNotesOnFirstShow();

    void shouldSaveTheCompleteDownloadUnderTheChosenName_data();
    void shouldSaveTheCompleteDownloadUnderTheChosenName();
    void shouldWriteNothingWhenTheSaveDialogIsCancelled();
    void shouldLeaveNoFileWhenADownloadEndsEarly_data();
    void shouldLeaveNoFileWhenADownloadEndsEarly();

    void shouldOpenNewWindowsInTheBrowser_data();
    void shouldOpenNewWindowsInTheBrowser();
    void shouldDenyPermissions_data();
    void shouldDenyPermissions();

    void shouldLoadTheAddressAgainWhenTheRendererDies();
    void shouldStopAtTheErrorPageWhenTheRendererKeepsDying();

private:
    // The names in the folder the save dialog answers with, hidden ones too.
    QStringList savedFiles() const { return entriesIn(m_folder->path()); }
    // The path a test gives the save dialog as its answer. It can be asked for between init() and
    // cleanup(), while m_folder exists.
    QString target() const { return QDir(m_folder->path()).filePath(downloadName); }

    // A view of its own in a window of its own, as the windows have them.
    // Looks the player up in such a view and waits for the page; the test has
    // failed when it never showed.
    void lookUpInStandaloneView(const QString &name, QWebEngineView *&view);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestWebEngine::init()
{
    startTest();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

// The order matters: the fixture ends and the standalone view's host goes before the folder, which
// QTemporaryDir deletes together with whatever is left in it.
void TestWebEngine::cleanup()
{
    endTest();
    m_host.reset();
    m_folder.reset();
}

// The QVERIFY and QTRY macros return from the function they stand in, which must therefore be
// void. So the view is handed back through the reference, and the caller has to ask
// QTest::currentTestFailed() before going on with it.
void TestWebEngine::lookUpInStandaloneView(const QString &name, QWebEngineView *&view)
{
    view = openStandaloneView();
    QVERIFY(view);
    m_host->navigate(ServerAddress::lookup(BuildConfig::serverHost(), name));
    QTRY_COMPARE_WITH_TIMEOUT(textOf(view->page(), QStringLiteral("player")), name, 30000);
}

void TestWebEngine::shouldShowTheLookedUpPlayerInTheLeftView_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");

    const QStringList players = SampleSite::samplePlayers();
    // These names have to survive the way through the name box, the address and the page. Space, &
    // and # need escaping in a URL, and two of the names hold characters that take two and four
    // bytes in UTF-8.
    for (const char *wanted :
         {"Grimbold", "Ann Lee", "Zo\xC3\xAB", "x&y#z", "Nyx \xF0\x9F\x90\x89"}) {
        const QString name = QString::fromUtf8(wanted);
        // A name the site does not know would lead to the "No such player" page, so a changed
        // sample list is caught here rather than as a failed lookup.
        QVERIFY(players.contains(name));
        QTest::newRow(wanted) << name << QStringLiteral("High scores: ") + name
                              << QStringLiteral("player") << name;
    }
    // Runs of spaces are kept in the page though not in its title.
    QTest::newRow("surrounding spaces")
        << QStringLiteral("  spaced  ") << QStringLiteral("High scores: spaced")
        << QStringLiteral("player") << QStringLiteral("  spaced  ");
    // The percent sign starts an escape in a URL and so has to be escaped itself to arrive as
    // typed.
    QTest::newRow("unknown") << QStringLiteral("Nobody 100%") << QStringLiteral("No such player")
                             << QStringLiteral("message")
                             << QStringLiteral("No player named \"Nobody 100%\" was found.");
}

void TestWebEngine::shouldShowTheLookedUpPlayerInTheLeftView()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, element);
    QFETCH(QString, text);

    openLookupWindow();
    if (QTest::currentTestFailed())
        return;
    QWebEngineView *left = m_left;
    QWebEngineView *right = m_right;
    const QUrl blank(QStringLiteral("about:blank"));

    auto *box = m_lookupWindow->findChild<NameBox *>(QStringLiteral("txtUsername"));
    QTest::mouseClick(box, Qt::LeftButton);
    type(box, name);
    // Makes sure the box took the name unchanged, surrounding spaces included, so that a wrong
    // page later cannot come from the typing.
    QCOMPARE(box->text(), name);
    QTest::keyClick(box, Qt::Key_Return);

    const QString address = ServerAddress::lookup(BuildConfig::serverHost(), name);
    QELHS_COMPARE_WHEN_COMPLETE(pageRequests(), QStringList{address});
    QTRY_COMPARE_WITH_TIMEOUT(left->title(), title, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(left->page(), element), text, 30000);
    QCOMPARE(right->url(), blank);
    // Compared again now that the page is in, to catch a second load started while the first was
    // being shown.
    QCOMPARE(pageRequests(), QStringList{address});
}

void TestWebEngine::shouldLoadTheUpdateNotesOnFirstShow()
{
    // Showing the window has to be enough to start the load; nothing is pressed in this test.
    m_updateWindow->show();
    frmUpdate *window = m_updateWindow->window();
    QVERIFY(window);
    QWebEngineView *view = engineViewIn(window, "wb");
    QVERIFY(view);

    const QString address = ServerAddress::updateNotes(BuildConfig::serverHost());
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Update notes"), 30000);
    QCOMPARE(view->url(), QUrl(address));
    QCOMPARE(pageRequests(), QStringList{address});
}

void TestWebEngine::shouldSaveTheCompleteDownloadUnderTheChosenName_data()
{
    QTest::addColumn<bool>("replacing");

    QTest::newRow("new file") << false;
    QTest::newRow("replacing an older file") << true;
}

void TestWebEngine::shouldSaveTheCompleteDownloadUnderTheChosenName()
{
    QFETCH(bool, replacing);
    if (replacing)
        QVERIFY(write(target(), olderVersion));
    // Has to be set before pressUpdate(), since the download asks for its file name as a result of
    // that press.
    m_saveDialog.answer = target();

    pressUpdate();
    if (QTest::currentTestFailed())
        return;

    // The engine's own state is waited for first, then the message in the download window, which
    // has its own time limit.
    QTRY_COMPARE_WITH_TIMEOUT(m_download->state(), QWebEngineDownloadRequest::DownloadCompleted,
                              60000);
    QTRY_COMPARE_WITH_TIMEOUT(downloadStatus(),
                              QStringLiteral("Saved %1.").arg(QDir::toNativeSeparators(target())),
                              10000);
    // In the replacing row this also shows that nothing of the older file is left.
    QVERIFY(contentsOf(target()) == SampleSite::downloadBytes());
    // The chosen name stands alone, so the hidden file used during the transfer is gone.
    QCOMPARE(savedFiles(), QStringList{QString(downloadName)});
    QCOMPARE(
        m_downloadWindow->findChild<QProgressBar *>(QStringLiteral("downloadProgress"))->value(),
        100);
}

void TestWebEngine::shouldWriteNothingWhenTheSaveDialogIsCancelled()
{
    // A cleared answer stands for a cancelled dialog.
    m_saveDialog.answer.clear();

    pressUpdate();
    if (QTest::currentTestFailed())
        return;

    QVERIFY(m_download);
    // Compared without waiting: the request has to be cancelled by the time pressUpdate() returns.
    QCOMPARE(m_download->state(), QWebEngineDownloadRequest::DownloadCancelled);
    QVERIFY(downloadWindows().isEmpty());
    QVERIFY(savedFiles().isEmpty());
}

void TestWebEngine::shouldLeaveNoFileWhenADownloadEndsEarly_data()
{
    QTest::addColumn<bool>("cutOff");
    QTest::addColumn<bool>("replacing");

    // Two ways to end, with and without an older file under the chosen name, make four rows.
    for (bool replacing : {false, true}) {
        const char *file = replacing ? "over an older file" : "new file";
        QTest::addRow("cancelled, %s", file) << false << replacing;
        QTest::addRow("cut off, %s", file) << true << replacing;
    }
}

void TestWebEngine::shouldLeaveNoFileWhenADownloadEndsEarly()
{
    QFETCH(bool, cutOff);
    QFETCH(bool, replacing);
    if (replacing)
        QVERIFY(write(target(), olderVersion));
    const QStringList before = savedFiles();
    m_saveDialog.answer = target();
    // A third of the file, so the transfer stops with something received and something missing,
    // and the message has two different amounts to name.
    const qint64 cutOffAfter = SampleSite::downloadBytes().size() / 3;
    // Either setting has to be in place before the press. The cut-off ends the transfer from the
    // site's side; the throttle keeps it running long enough for the cancel button to be pressed
    // in the middle.
    if (cutOff)
        m_site.setCutOff(SampleSite::downloadPath(), cutOffAfter);
    else
        m_site.setThrottle(16 * 1024, 40); // some ten seconds for the whole file

    pressUpdate();
    if (QTest::currentTestFailed())
        return;

    if (!cutOff) {
        auto *progress =
            m_downloadWindow->findChild<QProgressBar *>(QStringLiteral("downloadProgress"));
        // Progress above 0 means that data has arrived, so the cancel comes in the middle of a
        // transfer and not before it.
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 30000);
        // Under way, the file stands under a hidden name beside the target;
        // what stood under the chosen name is still there as it was.
        const QStringList during = savedFiles();
        // One entry more than before: from 0 to 1 for a new file, from 1 to 2 over an older one.
        // The name check reads the first entry and so relies on the hidden name being listed ahead
        // of Peakboard.exe.
        QCOMPARE(during.size(), before.size() + 1);
        QVERIFY2(
            during.first().startsWith(QLatin1Char('.') + QString(downloadName) + QLatin1Char('.')),
            qPrintable(during.join(QLatin1Char(' '))));
        if (replacing)
            QCOMPARE(contentsOf(target()), QByteArray(olderVersion));
        else
            QVERIFY(!QFileInfo::exists(target()));
        QTest::mouseClick(
            m_downloadWindow->findChild<QPushButton *>(QStringLiteral("downloadCancel")),
            Qt::LeftButton);
    }

    const QString name = QDir::toNativeSeparators(target());
    const QLocale locale;
    // The three-argument arg() fills its places in a single pass, so a percent sign in the path is
    // not taken for another place. The sizes use the default locale and must come out as the
    // download window writes them.
    const QString expected =
        cutOff ? QStringLiteral("The download failed: the transfer stopped after %1 of %2. "
                                "%3 was not saved.")
                     .arg(locale.formattedDataSize(cutOffAfter),
                          locale.formattedDataSize(SampleSite::downloadBytes().size()), name)
               : QStringLiteral("The download was cancelled; %1 was not saved.").arg(name);
    QTRY_COMPARE_WITH_TIMEOUT(downloadStatus(), expected, 60000);
    // Ended for good, whatever the engine tried in between: asked once, in
    // one window, and nothing left to resume.
    QCOMPARE(m_saveDialog.suggested.size(), 1);
    QCOMPARE(downloadWindows(), QList<QWidget *>{m_downloadWindow.data()});
    // Both endings finish as cancelled. Qt reports a broken transfer as interrupted, a state that
    // can be resumed, so the cut-off rows pass when the request is cancelled after that.
    QTRY_COMPARE_WITH_TIMEOUT(m_download->state(), QWebEngineDownloadRequest::DownloadCancelled,
                              10000);
    // The engine may let go of its file a moment after it reports the end.
    QTRY_COMPARE_WITH_TIMEOUT(savedFiles(), before, 10000);
    // The list of names cannot tell whether the older file was touched; its contents can.
    if (replacing)
        QCOMPARE(contentsOf(target()), QByteArray(olderVersion));
}

void TestWebEngine::shouldOpenNewWindowsInTheBrowser_data()
{
    QTest::addColumn<QString>("opener");

    // Spreads the element over the whole view, so that a click meets it without the test knowing
    // the page's layout.
    const QString fill = QStringLiteral("style=\"position:fixed; left:0; top:0; width:100%; "
                                        "height:100%; display:block; margin:0\"");
    QTest::newRow("window.open on a click")
        << QStringLiteral("<button id=\"target\" %1 "
                          "onclick=\"window.open('http://elsewhere.example/x')\">Open</button>")
               .arg(fill);
    QTest::newRow("link to a new window")
        << QStringLiteral("<a id=\"target\" %1 href=\"http://elsewhere.example/x\" "
                          "target=\"_blank\">Open</a>")
               .arg(fill);
}

void TestWebEngine::shouldOpenNewWindowsInTheBrowser()
{
    QFETCH(QString, opener);
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    const QUrl base(QStringLiteral("http://%1:81/").arg(BuildConfig::serverHost()));
    // Connected before setHtml(), so that the signal cannot be missed.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    view->page()->setHtml(QStringLiteral("<html><head><title>Opener</title></head>"
                                         "<body>%1</body></html>")
                              .arg(opener),
                          base);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(loaded.first().first().toBool(), true);
    // Taken after the page has loaded and just before the click, so a difference later comes from
    // what the click set off.
    const QSet<QWidget *> windowsBefore = topLevelWidgets();

    clickTarget(view);

    const QStringList opened = {QStringLiteral("http://elsewhere.example/x")};
    QTRY_COMPARE_WITH_TIMEOUT(m_browser.started, opened, 30000);
    // A round trip through the page, so that anything else the click set off
    // has happened.
    QCOMPARE(evaluate(view->page(), QStringLiteral("document.title")).toString(),
             QStringLiteral("Opener"));
    // Compared a second time after the round trip, to catch the address being started twice.
    QCOMPARE(m_browser.started, opened);
    QCOMPARE(topLevelWidgets(), windowsBefore);
    QCOMPARE(view->url(), base);
    // The engine's requests arrive at the sample site, so an entry for elsewhere.example would
    // mean that the engine had fetched the page itself as well.
    for (const QString &address : m_site.requests())
        QVERIFY2(!address.contains(QLatin1String("elsewhere.example")), qPrintable(address));
}

// The scripts report through document.title, because the answers come later than the script call
// returns. A refusal gives denied and other outcomes give other words, which then appear in the
// failure message.
void TestWebEngine::shouldDenyPermissions_data()
{
    QTest::addColumn<QString>("script");

    QTest::newRow("notifications")
        << QStringLiteral("Notification.requestPermission().then(r => document.title = r)");
    // A position error can also mean that no position was found or that time ran out.
    // PERMISSION_DENIED alone becomes denied, so a machine without a position source cannot pass
    // by accident.
    QTest::newRow("geolocation") << QStringLiteral(
        "navigator.geolocation.getCurrentPosition("
        "() => document.title = 'granted', "
        "e => document.title = e.code === e.PERMISSION_DENIED ? 'denied' "
        ": 'failed ' + e.code)");
    // Qt 6.8 asks the page for reading the clipboard; Qt 6.4 refuses it by
    // its settings alone.
    QTest::newRow("reading the clipboard") << QStringLiteral(
        "navigator.clipboard.readText().then(() => document.title = 'granted', "
        "e => document.title = e.name === 'NotAllowedError' ? 'denied' : 'failed ' + e.name)");
}

void TestWebEngine::shouldDenyPermissions()
{
    QFETCH(QString, script);
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    // A secure origin, or the engine turns the request down before asking.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    view->page()->setHtml(QStringLiteral("<html><head><title>asking</title></head></html>"),
                          QUrl(QStringLiteral("https://%1/").arg(BuildConfig::serverHost())));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(evaluate(view->page(), QStringLiteral("window.isSecureContext")), QVariant(true));
    // The title starts as asking, so the denied awaited below has to come from the script.
    QCOMPARE(view->title(), QStringLiteral("asking"));

    view->page()->runJavaScript(script);

    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("denied"), 30000);
}

void TestWebEngine::shouldLoadTheAddressAgainWhenTheRendererDies()
{
#if !defined(Q_OS_UNIX)
    QSKIP("The renderer is ended with a Unix signal");
#endif
    QWebEngineView *view = nullptr;
    lookUpInStandaloneView(QStringLiteral("Grimbold"), view);
    if (QTest::currentTestFailed())
        return;
    const QString address =
        ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Grimbold"));
    QCOMPARE(pageRequests(), QStringList{address});
    // Text and address are the same before and after the crash, so the process id is what tells
    // the new renderer from the old one.
    const qint64 firstRenderer = view->page()->renderProcessPid();
    QSignalSpy terminated(view->page(), &QWebEnginePage::renderProcessTerminated);

    QVERIFY(killRenderer(view->page()));

    QTRY_COMPARE_WITH_TIMEOUT(terminated.size(), 1, 30000);
    QCOMPARE(terminated.first().first().value<QWebEnginePage::RenderProcessTerminationStatus>(),
             QWebEnginePage::KilledTerminationStatus);
    // The lookup and one reload make two requests for the same address.
    QELHS_COMPARE_WHEN_COMPLETE(pageRequests(), QStringList(2, address));
    QTRY_COMPARE_WITH_TIMEOUT(textOf(view->page(), QStringLiteral("player")),
                              QStringLiteral("Grimbold"), 30000);
    QVERIFY(view->page()->renderProcessPid() != firstRenderer);
    QCOMPARE(view->url(), QUrl(address));
}

void TestWebEngine::shouldStopAtTheErrorPageWhenTheRendererKeepsDying()
{
#if !defined(Q_OS_UNIX)
    QSKIP("The renderer is ended with a Unix signal");
#endif
    QWebEngineView *view = nullptr;
    lookUpInStandaloneView(QStringLiteral("Ann Lee"), view);
    if (QTest::currentTestFailed())
        return;
    const QString address =
        ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Ann Lee"));
    QSignalSpy terminated(view->page(), &QWebEnginePage::renderProcessTerminated);

    // Three times the page comes back...
    for (int crash = 1; crash <= 3; ++crash) {
        const qint64 renderer = view->page()->renderProcessPid();
        QVERIFY(killRenderer(view->page()));
        QTRY_COMPARE_WITH_TIMEOUT(terminated.size(), crash, 30000);
        // The first lookup plus one reload per crash: 2 requests after crash 1, 3 after crash 2
        // and 4 after crash 3. The wait for the text that follows makes sure the page is up again
        // before the next kill.
        QTRY_COMPARE_WITH_TIMEOUT(pageRequests().size(), crash + 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(textOf(view->page(), QStringLiteral("player")),
                                  QStringLiteral("Ann Lee"), 30000);
        QVERIFY(view->page()->renderProcessPid() != renderer);
    }
    // ...and the fourth time it stays down.
    QVERIFY(killRenderer(view->page()));
    QTRY_COMPARE_WITH_TIMEOUT(terminated.size(), 4, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Page stopped"), 30000);
    // Still 4, the lookup and three reloads: the fourth crash led to the error page without
    // another request.
    QCOMPARE(pageRequests(), QStringList(4, address));

    // A new lookup starts the count afresh.
    m_host->navigate(address);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(view->page(), QStringLiteral("player")),
                              QStringLiteral("Ann Lee"), 30000);
    QVERIFY(killRenderer(view->page()));
    QTRY_COMPARE_WITH_TIMEOUT(terminated.size(), 5, 30000);
    // The new lookup was request 5 and the reload after the fifth crash is request 6. It would not
    // come if the earlier crashes still counted.
    QTRY_COMPARE_WITH_TIMEOUT(pageRequests().size(), 6, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(view->page(), QStringLiteral("player")),
                              QStringLiteral("Ann Lee"), 30000);
}

QELHS_TEST_MAIN(TestWebEngine)

#include "tst_webengine.moc"
