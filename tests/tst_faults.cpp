// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Bad input and faults, on the real web engine behind the real windows and
// the sample site: odd names typed or pasted into the name box, a server that
// refuses connections or never answers, and downloads that cannot be saved.

#include "config/serveraddress.h"
#include "enginefixture.h"
#include "testmain.h"
#include "widgets/namebox.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineLoadingInfo>
#include <QWindow>

#include <memory>
#include <vector>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

using namespace EngineTest;

namespace {

bool runningAsRoot()
{
#if defined(Q_OS_UNIX)
    return ::geteuid() == 0;
#else
    return false;
#endif
}

// Runs a system tool to its end; the reason when it fails.
bool run(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        *error = program + QStringLiteral(": ") + process.errorString();
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QStringLiteral(": ") +
                 QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

// Clicks at pos in widget the way the window system delivers a user's click:
// to the widget's window, which passes it on. A menu opened by a click sent
// to the menu bar widget itself, past its window, closes at the next press
// on Qt 6.8 without triggering anything, though a user's click on it works.
void clickThroughWindow(QWidget *widget, const QPoint &pos)
{
    QWidget *window = widget->window();
    QVERIFY(window->windowHandle());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, pos));
}

QString notFound(const QString &name)
{
    return QStringLiteral("No player named \"%1\" was found.").arg(name);
}

} // namespace

class TestFaults : public EngineFixture
{
    Q_OBJECT

public:
    enum class Entry { Typed, Pasted };
    Q_ENUM(Entry)
    enum class Fault { CutOff, Unwritable, DiskFull };
    Q_ENUM(Fault)

private Q_SLOTS:
    void init();
    void cleanup();

    void shouldLookUpExactlyWhatTheBoxHolds_data();
    void shouldLookUpExactlyWhatTheBoxHolds();

    void shouldShowTheErrorPageWhileTheServerRefusesConnections();
    void shouldStayUsableWhileTheServerDoesNotAnswer();

    void shouldSayWhyADownloadFailedAndLeaveNoFile_data();
    void shouldSayWhyADownloadFailedAndLeaveNoFile();

private:
    NameBox *nameBox() const;
    // Clears the name box, types name into it and presses Enter.
    void lookUp(const QString &name);
    // Widens the window for the compare panel, or narrows it again, through
    // the compare button or the File menu, and checks that it did.
    void toggleCompare(bool throughMenu);
    // Mounts a small file system of its own on folder; it is unmounted in
    // cleanup().
    bool mountTmpfs(const QString &folder, const QString &options, QString *error);
    void unmount();

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_mounted;
    QString m_readOnly;
};

void TestFaults::init()
{
    startTest();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestFaults::cleanup()
{
    endTest();
    unmount();
    if (!m_readOnly.isEmpty())
        QFile::setPermissions(m_readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_readOnly.clear();
    m_folder.reset();
    QGuiApplication::clipboard()->clear();
}

NameBox *TestFaults::nameBox() const
{
    return m_lookupWindow ? m_lookupWindow->findChild<NameBox *>(QStringLiteral("txtUsername"))
                          : nullptr;
}

void TestFaults::lookUp(const QString &name)
{
    NameBox *box = nameBox();
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    type(box, name);
    QCOMPARE(box->text(), name);
    QTest::keyClick(box, Qt::Key_Return);
}

void TestFaults::toggleCompare(bool throughMenu)
{
    auto *button = m_lookupWindow->findChild<QPushButton *>(QStringLiteral("cmdCompare"));
    auto *client = m_lookupWindow->findChild<QWidget *>(QStringLiteral("clientArea"));
    QVERIFY(button && client);
    const bool widening = button->text() == QLatin1String("Compare");
    const int clientWidth = client->width();
    const int windowWidth = m_lookupWindow->width();

    if (throughMenu) {
        QMenuBar *bar = m_lookupWindow->menuBar();
        auto *file = m_lookupWindow->findChild<QMenu *>(QStringLiteral("mnuFile"));
        auto *compare = m_lookupWindow->findChild<QAction *>(QStringLiteral("mnuCompare"));
        QVERIFY(file && compare);
        clickThroughWindow(bar, bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY_WITH_TIMEOUT(file->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(file));
        clickThroughWindow(file, file->actionGeometry(compare).center());
        QTRY_VERIFY_WITH_TIMEOUT(!file->isVisible(), 10000);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QCOMPARE(button->text(), widening ? QStringLiteral("Hide") : QStringLiteral("Compare"));
    if (widening) {
        QVERIFY(client->width() > clientWidth);
        QTRY_VERIFY_WITH_TIMEOUT(m_lookupWindow->width() > windowWidth, 10000);
    } else {
        QVERIFY(client->width() < clientWidth);
        QTRY_VERIFY_WITH_TIMEOUT(m_lookupWindow->width() < windowWidth, 10000);
    }
}

bool TestFaults::mountTmpfs(const QString &folder, const QString &options, QString *error)
{
    if (!run(QStringLiteral("mount"),
             {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
              QStringLiteral("tmpfs"), folder},
             error))
        return false;
    m_mounted = folder;
    return true;
}

void TestFaults::unmount()
{
    if (m_mounted.isEmpty())
        return;
    // The engine may hold on to a file there a moment after the download has
    // ended; in the end the mount goes even then.
    QString error;
    if (!QTest::qWaitFor([&] { return run(QStringLiteral("umount"), {m_mounted}, &error); },
                         10000) &&
        !run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mounted}, &error))
        qWarning("%s could not be unmounted: %s", qPrintable(m_mounted), qPrintable(error));
    m_mounted.clear();
}

void TestFaults::shouldLookUpExactlyWhatTheBoxHolds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Entry>("entry");

    const auto row = [](const char *tag, const QString &name, Entry entry) {
        QTest::newRow(tag) << name << entry;
    };
    row("empty", QString(), Entry::Typed);
    row("only spaces", QStringLiteral("     "), Entry::Typed);
    QString long10k;
    while (long10k.size() < 10000)
        long10k += QString::fromUtf8("Qel Zo\xC3\xAB 42 ");
    long10k.truncate(10000);
    row("10,000 characters", long10k, Entry::Pasted);
    row("emoji",
        QString::fromUtf8("\xF0\x9F\x90\x89\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xE2\x98\x83"
                          "\xEF\xB8\x8F"),
        Entry::Typed);
    row("emoji joined into sequences",
        QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91"
                          "\xA7 \xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88"),
        Entry::Pasted);
    row("Arabic", QString::fromUtf8("\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF \xD8\xB9\xD9\x84\xD9\x8A"),
        Entry::Typed);
    row("Hebrew among digits and Latin",
        QString::fromUtf8("Ann \xD7\x93\xD7\x95\xD7\x93 42 \xD7\x9C\xD7\x95\xD7\x99!"),
        Entry::Typed);
    row("control characters",
        QStringLiteral("a\tb") + QChar(0x01) + QStringLiteral("c") + QChar(0x1F) +
            QStringLiteral("d") + QChar(0x7F) + QStringLiteral("e"),
        Entry::Pasted);
    row("line breaks", QStringLiteral("first\r\nsecond\nthird\r"), Entry::Pasted);
    QString ascii;
    for (char c = 0x20; c <= 0x7E; ++c)
        ascii += QLatin1Char(c);
    row("every printable ASCII character", ascii, Entry::Typed);
    row("a player's name", QString::fromUtf8("Nyx \xF0\x9F\x90\x89"), Entry::Pasted);
}

void TestFaults::shouldLookUpExactlyWhatTheBoxHolds()
{
    QFETCH(QString, name);
    QFETCH(Entry, entry);

    openLookupWindow();
    if (QTest::currentTestFailed())
        return;
    NameBox *box = nameBox();
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->text().isEmpty());
    if (entry == Entry::Typed) {
        type(box, name);
    } else {
        QGuiApplication::clipboard()->setText(name);
        QCOMPARE(QGuiApplication::clipboard()->text(), name);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // The box keeps all of a paste, line breaks and control characters too.
    QCOMPARE(box->text(), name);
    QSignalSpy loaded(m_left.data(), &QWebEngineView::loadFinished);

    QTest::keyClick(box, Qt::Key_Return);

    const QString address = ServerAddress::lookup(BuildConfig::serverHost(), box->text());
    QELHS_COMPARE_WHEN_COMPLETE(pageRequests(), QStringList{address});
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(m_left->url(), QUrl(address));
    if (SampleSite::samplePlayers().contains(name)) {
        QCOMPARE(m_left->title(), QStringLiteral("High scores: ") + name);
        QCOMPARE(textOf(m_left->page(), QStringLiteral("player")), box->text());
    } else {
        QCOMPARE(m_left->title(), QStringLiteral("No such player"));
        QCOMPARE(textOf(m_left->page(), QStringLiteral("message")), notFound(box->text()));
    }
    QCOMPARE(m_right->url(), QUrl(QStringLiteral("about:blank")));
    QCOMPARE(pageRequests(), QStringList{address});
}

void TestFaults::shouldShowTheErrorPageWhileTheServerRefusesConnections()
{
    openLookupWindow();
    if (QTest::currentTestFailed())
        return;
    std::vector<QWebEngineLoadingInfo> loading;
    // Goes before loading does, and takes the connection with it.
    QObject listening;
    connect(m_left->page(), &QWebEnginePage::loadingChanged, &listening,
            [&loading](const QWebEngineLoadingInfo &info) { loading.push_back(info); });
    QSignalSpy loaded(m_left->page(), &QWebEnginePage::loadFinished);
    // The engine reaches the server through the site, so with the site down
    // every connection is refused.
    QVERIFY(m_site.setRefusing(true));
    const QString refused =
        ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Grimbold"));

    lookUp(QStringLiteral("Grimbold"));

    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    QCOMPARE(loaded.first().first().toBool(), false);
    QCOMPARE(m_left->url(), QUrl(refused));
    QVERIFY(!loading.empty());
    const QWebEngineLoadingInfo failure = loading.back();
    QCOMPARE(failure.status(), QWebEngineLoadingInfo::LoadFailedStatus);
    QCOMPARE(failure.url(), QUrl(refused));
    // Refused where the engine sends everything, and tried nowhere else.
    QCOMPARE(failure.errorDomain(), QWebEngineLoadingInfo::ConnectionErrorDomain);
    QCOMPARE(failure.errorString(), QStringLiteral("net::ERR_PROXY_CONNECTION_FAILED"));
    QVERIFY(failure.isErrorPage());
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(m_left->page(), QStringLiteral("document.body.innerText"))
                                 .toString()
                                 .contains(QLatin1String("ERR_PROXY_CONNECTION_FAILED")),
                             30000);
    QVERIFY(m_site.requests().isEmpty());

    // The window goes on as before.
    toggleCompare(false);
    toggleCompare(false);
    if (QTest::currentTestFailed())
        return;

    // The server is back.
    QVERIFY(m_site.setRefusing(false));
    lookUp(QStringLiteral("Ann Lee"));
    QTRY_COMPARE_WITH_TIMEOUT(m_left->title(), QStringLiteral("High scores: Ann Lee"), 30000);
    QCOMPARE(textOf(m_left->page(), QStringLiteral("player")), QStringLiteral("Ann Lee"));
    const QString found = ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Ann Lee"));
    QCOMPARE(pageRequests(), QStringList{found});
    QCOMPARE(m_left->url(), QUrl(found));
}

void TestFaults::shouldStayUsableWhileTheServerDoesNotAnswer()
{
    openLookupWindow();
    if (QTest::currentTestFailed())
        return;
    const QString pendingName = QStringLiteral("Grimbold");
    const QString pending = ServerAddress::lookup(BuildConfig::serverHost(), pendingName);
    const QString next = ServerAddress::lookup(BuildConfig::serverHost(), QStringLiteral("Ann Lee"));
    QSignalSpy titles(m_left.data(), &QWebEngineView::titleChanged);
    QSignalSpy loaded(m_left.data(), &QWebEngineView::loadFinished);
    m_site.setStalled(SampleSite::lookupPath(), true);

    lookUp(pendingName);
    QTRY_COMPARE_WITH_TIMEOUT(m_site.heldRequests(), QStringList{pending}, 30000);

    // Everything but the page goes on while the server keeps it waiting.
    toggleCompare(false);
    toggleCompare(true);
    toggleCompare(true);
    toggleCompare(false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(loaded.isEmpty());

    // Answered at once from now on; the one held stays held.
    m_site.setStalled(SampleSite::lookupPath(), false);
    lookUp(QStringLiteral("Ann Lee"));

    QTRY_COMPARE_WITH_TIMEOUT(m_left->title(), QStringLiteral("High scores: Ann Lee"), 30000);
    QCOMPARE(textOf(m_left->page(), QStringLiteral("player")), QStringLiteral("Ann Lee"));
    QCOMPARE(m_left->url(), QUrl(next));
    // The view let go of the first lookup: nothing can come of it any more.
    QTRY_COMPARE_WITH_TIMEOUT(m_site.heldRequests(), QStringList(), 30000);
    for (const QList<QVariant> &title : titles)
        QVERIFY2(!title.first().toString().contains(pendingName),
                 qPrintable(title.first().toString()));
    // The engine reports the load as finished once the page's load event has
    // run, which can be a moment after its title and text are there.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(loaded.last().first().toBool(), true);
    QCOMPARE(pageRequests(), (QStringList{pending, next}));
}

void TestFaults::shouldSayWhyADownloadFailedAndLeaveNoFile_data()
{
    QTest::addColumn<Fault>("fault");
    // What the status says the reason was.
    QTest::addColumn<QString>("reason");

    const QLocale locale;
    const qint64 size = SampleSite::downloadBytes().size();
    QTest::newRow("cut off midway")
        << Fault::CutOff
        << QStringLiteral("the transfer stopped after %1 of %2")
               .arg(locale.formattedDataSize(size / 2), locale.formattedDataSize(size));
    QTest::newRow("folder cannot be written")
        << Fault::Unwritable << QStringLiteral("access restrictions");
    QTest::newRow("disk full") << Fault::DiskFull << QStringLiteral("space");
}

void TestFaults::shouldSayWhyADownloadFailedAndLeaveNoFile()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);

    QString folder = m_folder->path();
    QString error;
    switch (fault) {
    case Fault::CutOff:
        m_site.setCutOff(SampleSite::downloadPath(), SampleSite::downloadBytes().size() / 2);
        break;
    case Fault::Unwritable:
        folder = QDir(folder).filePath(QStringLiteral("unwritable"));
        QVERIFY(QDir().mkpath(folder));
        // Permission bits do not stop root; a read-only file system does.
        if (runningAsRoot()) {
            if (!mountTmpfs(folder, QStringLiteral("ro,size=1m"), &error))
                QSKIP(qPrintable(error));
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            m_readOnly = folder;
        }
        break;
    case Fault::DiskFull:
        // Smaller than the download.
        if (!runningAsRoot())
            QSKIP("Mounting a small file system takes root");
        folder = QDir(folder).filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(folder));
        if (!mountTmpfs(folder, QStringLiteral("size=1m"), &error))
            QSKIP(qPrintable(error));
        break;
    }
    const QString target = QDir(folder).filePath(QStringLiteral("Peakboard.exe"));
    m_saveDialog.answer = target;

    pressUpdate();
    if (QTest::currentTestFailed())
        return;

    // Once it has ended, the window's button closes it.
    auto *button = m_downloadWindow->findChild<QPushButton *>(QStringLiteral("downloadCancel"));
    QVERIFY(button);
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Close"), 60000);
    const QString status = downloadStatus();
    QVERIFY2(status.startsWith(QLatin1String("The download failed: ")), qPrintable(status));
    QVERIFY2(status.contains(reason, Qt::CaseInsensitive), qPrintable(status));
    QVERIFY2(status.endsWith(
                 QStringLiteral(". %1 was not saved.").arg(QDir::toNativeSeparators(target))),
             qPrintable(status));
    // Ended for good: asked once, in one window, nothing left to resume.
    QCOMPARE(m_saveDialog.suggested.size(), 1);
    QCOMPARE(downloadWindows(), QList<QWidget *>{m_downloadWindow.data()});
    QTRY_COMPARE_WITH_TIMEOUT(m_download->state(), QWebEngineDownloadRequest::DownloadCancelled,
                              10000);
    // The engine may let go of its file a moment after it reports the end.
    QTRY_COMPARE_WITH_TIMEOUT(entriesIn(folder), QStringList(), 10000);
    QCOMPARE(status, downloadStatus());
}

QELHS_TEST_MAIN(TestFaults)

#include "tst_faults.moc"
