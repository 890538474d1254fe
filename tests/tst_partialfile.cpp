// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The partial file a download is written to: its name, that it fits the
// file system whatever the destination is called, which left-over files a
// start removes, and how the complete file is put in place.

#include "filenamelength.h"
#include "partialfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Succeeds only if all bytes were taken; a short write counts as failure. An existing file is
// emptied first, and the file is closed on return, so a later read sees the content.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives an empty array for a file that cannot be opened as well as for an empty one, so callers
// compare with non-empty content to notice a missing file.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A process number that no process has now.
qint64 gonePid()
{
#if defined(Q_OS_UNIX)
    // The child ends at once and waitpid() collects it; until then it would remain a zombie that
    // still holds its number. _exit() keeps the child from running the exit handlers and flushing
    // the output buffers it shares by copy with the test.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
#else
    // Only fills the row names here, as the test that uses them skips itself outside Unix.
    return 0;
#endif
}

} // namespace

class TestPartialFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this first and skips the other tests if it fails, so they use m_folder without
    // checking it.
    void initTestCase() { QVERIFY(m_folder.isValid()); }
    void shouldNameAHiddenFreeFileBesideTheDestination_data();
    void shouldNameAHiddenFreeFileBesideTheDestination();
    void shouldTellLeftOversOfAKilledRunOnly_data();
    void shouldTellLeftOversOfAKilledRunOnly();
    void shouldPutTheCompleteFileInPlace();
    void shouldRemoveWhatWasWritten();

private:
    // Shared by the tests, which therefore clean up after themselves. The left-over test makes a
    // folder for each row instead, because removeLeftOvers() works on a whole folder.
    QTemporaryDir m_folder;
};

void TestPartialFile::shouldNameAHiddenFreeFileBesideTheDestination_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << QStringLiteral("Peakboard.exe");
    QTest::newRow("non-ASCII") << QStringLiteral("Zo\u00eb \U0001F409.txt");
    // 246 + 4 = 250 bytes: valid as a destination, but with the dot, the process number and the
    // endings added it would pass 255, so the name has to be cut.
    QTest::newRow("250 bytes") << QString(246, QLatin1Char('p')) + QStringLiteral(".exe");
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('p')) + QStringLiteral(".exe");
    // Two bytes a character, then a four-byte one across the cut.
    QTest::newRow("255 bytes, multibyte")
        << QString(100, QChar(0x00e9)) + QStringLiteral("\U0001F409") +
               QString(47, QLatin1Char('p')) + QStringLiteral(".exe");
}

void TestPartialFile::shouldNameAHiddenFreeFileBesideTheDestination()
{
    QFETCH(QString, name);
    QVERIFY(name.toUtf8().size() <= FileNameLength::maxBytes);
    const QString destination = QDir(m_folder.path()).filePath(name);

    // Both are made before anything is written, so their paths cannot differ merely because one
    // saw the other's file on disk.
    const PartialFile file(destination);
    const PartialFile other(destination);

    const QFileInfo partial(file.path());
    QCOMPARE(partial.absolutePath(), QFileInfo(destination).absolutePath());
    QCOMPARE(file.folder(), m_folder.path());
    QCOMPARE(file.destination(), destination);
    QVERIFY(file.folderExists());
    // For Peakboard.exe and process 4242, .Peakboard.exe.qelhs-4242-k2f9.part matches and captures
    // Peakboard.exe. The process number is the same for all rows, so one static pattern serves
    // them.
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+)\\.qelhs-%1-[0-9a-z]+\\.part$")
                                                .arg(QCoreApplication::applicationPid()));
    const QRegularExpressionMatch match = pattern.match(partial.fileName());
    QVERIFY2(match.hasMatch(), qPrintable(partial.fileName()));
    // The destination's name, or as much of its start as fits.
    QVERIFY(name.startsWith(match.captured(1)));
    // startsWith() compares UTF-16 units and would accept a name cut in the middle of a surrogate
    // pair, so that is checked apart. The pattern's .+ ensures there is a last character.
    QVERIFY(!match.captured(1).back().isHighSurrogate());
    QCOMPARE(file.enginePath(), file.path() + QStringLiteral(".download"));
    // The engine's own name fits, and the file can be written under it.
    QVERIFY(QFileInfo(file.enginePath()).fileName().toUtf8().size() <= FileNameLength::maxBytes);
    QVERIFY(write(file.enginePath(), "partial"));
    QVERIFY(write(file.path(), "partial"));
    // A second one for the same destination is free too.
    QVERIFY(other.path() != file.path());
    // Checked after the first object's files were written, so neither of them may lie under the
    // second one's names.
    QVERIFY(!QFileInfo::exists(other.path()) && !QFileInfo::exists(other.enginePath()));
    file.remove();
}

void TestPartialFile::shouldTellLeftOversOfAKilledRunOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("leftOver");

    // One ended process serves all rows; the rows differ in name or kind, not in which dead
    // process they mean.
    const qint64 gone = gonePid();
    const qint64 own = QCoreApplication::applicationPid();
    const auto named = [](qint64 pid, const char *end) {
        return QStringLiteral(".Peakboard.exe.qelhs-%1-k2f9.part%2")
            .arg(pid)
            .arg(QLatin1String(end));
    };
    QTest::newRow("a killed run's") << named(gone, "") << "file" << true;
    QTest::newRow("a killed run's, as the engine wrote it")
        << named(gone, ".download") << "file" << true;
    QTest::newRow("this run's") << named(own, "") << "file" << false;
    // Process 1 exists as long as a Unix system runs, so it is a live process other than the test.
    QTest::newRow("a running process's") << named(1, "") << "file" << false;
    QTest::newRow("another program's")
        << QStringLiteral(".Peakboard.exe.k2f9.part") << "file" << false;
    QTest::newRow("not hidden") << named(gone, "").mid(1) << "file" << false;
    // Nothing stands between the leading dot and the one before qelhs, so no destination name can
    // be read from it.
    QTest::newRow("no name before")
        << QStringLiteral("..qelhs-%1-k2f9.part").arg(gone) << "file" << false;
    // From here on the name is that of the first row, which is a left-over; only the kind of entry
    // makes the answer false.
    QTest::newRow("a folder") << named(gone, "") << "folder" << false;
    QTest::newRow("a link") << named(gone, "") << "link" << false;
    // As in a download folder that users share.
    QTest::newRow("another user's") << named(gone, "") << "another user's file" << false;
}

void TestPartialFile::shouldTellLeftOversOfAKilledRunOnly()
{
#if !defined(Q_OS_UNIX)
    QSKIP("Partial files are told by their writer's process, on Unix");
#endif
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, leftOver);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(name);
    // Serves as the link's target and as a bystander: it must survive the removal in every row.
    const QString kept = QDir(folder.path()).filePath(QStringLiteral("kept.txt"));
    QVERIFY(write(kept, "kept"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(kept, path));
    else
        QVERIFY(write(path, "partial"));
    if (kind == QLatin1String("another user's file")) {
#if defined(Q_OS_UNIX)
        // Any user but this one; only root may give a file away.
        const uid_t other = ::getuid() == 65534 ? 65533 : 65534;
        // A group of -1 leaves the group as it is. Without the right to change owners the row is
        // skipped, not failed.
        if (::chown(QFile::encodeName(path).constData(), other, gid_t(-1)) != 0)
            QSKIP(qPrintable(QStringLiteral("A file cannot be given to another user here: ") +
                             QString::fromLocal8Bit(std::strerror(errno))));
        QCOMPARE(QFileInfo(path).ownerId(), uint(other));
#endif
    }

    // Asked before the removal, which would take away the very entry to be judged.
    QCOMPARE(PartialFile::isLeftOver(QFileInfo(path)), leftOver);
    PartialFile::removeLeftOvers(folder.path());

    // exists() follows a link and would be false if its target had gone, so isSymLink() is needed
    // to see the link itself.
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !leftOver);
    QCOMPARE(contentsOf(kept), QByteArray("kept"));
}

void TestPartialFile::shouldPutTheCompleteFileInPlace()
{
    const QString destination = QDir(m_folder.path()).filePath(QStringLiteral("Peakboard.exe"));
    // An old file is there first, so the move has to replace it; a plain QFile::rename() refuses
    // an existing target.
    QVERIFY(write(destination, "old"));
    const PartialFile file(destination);
    QVERIFY(write(file.path(), "complete"));

    QString error;
    QVERIFY2(file.moveIntoPlace(&error), qPrintable(error));

    QCOMPARE(contentsOf(destination), QByteArray("complete"));
    QVERIFY(!QFileInfo::exists(file.path()));
    // With nothing to move, it says why.
    QVERIFY(!file.moveIntoPlace(&error));
    QVERIFY(!error.isEmpty());
    // The failed second move must leave the file already in place as it was.
    QCOMPARE(contentsOf(destination), QByteArray("complete"));
    QFile::remove(destination);
}

void TestPartialFile::shouldRemoveWhatWasWritten()
{
    const QString destination = QDir(m_folder.path()).filePath(QStringLiteral("saved.html"));
    const PartialFile file(destination);
    // Given a path, the object takes it over instead of making up a new one, so it stands for the
    // files written through the first object.
    const PartialFile chosen(destination, file.path());
    QCOMPARE(chosen.path(), file.path());
    QVERIFY(write(file.path(), "partial"));
    QVERIFY(write(file.enginePath(), "partial"));

    // Removes both the file and the engine's .download file, though another object named them.
    chosen.remove();

    QVERIFY(!QFileInfo::exists(file.path()));
    QVERIFY(!QFileInfo::exists(file.enginePath()));
    QVERIFY(!QFileInfo::exists(destination));
}

QTEST_GUILESS_MAIN(TestPartialFile)

#include "tst_partialfile.moc"
