// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "partialfile.h"

#include "filenamelength.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <signal.h>
#include <unistd.h>
#endif

namespace {

// Picks a hidden name beside the destination for a download in progress, moves the finished file
// into place, and clears what dead processes left. The constructor puts the writer's process
// number in the name and partialFilePattern() reads it back, so the two have to change together.
// Files under the engine's suffix are checked for, removed and matched along with the partial
// ones.
constexpr QLatin1String engineSuffix(".download");

const QRegularExpression &partialFilePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\..+\.qelhs-(\d+)-[0-9a-z]+\.part(\.download)?$)"));
    return pattern;
}

} // namespace

PartialFile::PartialFile(const QString &destination)
    : m_destination(destination)
{
    const QFileInfo target(destination);
    // The engine's own name for the file, the longest of them, has to fit:
    // a long destination name is shortened in the partial name alone.
    do {
        const QString tail =
            QStringLiteral(".qelhs-") + QString::number(QCoreApplication::applicationPid()) +
            QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate(), 36) +
            QStringLiteral(".part");
        // The 1 is the leading dot. With process 4242 and six random characters the tail takes 23
        // bytes, which leaves 255 - 1 - 23 - 9 = 222 for the name.
        const qsizetype room =
            FileNameLength::maxBytes - 1 - tail.toUtf8().size() - engineSuffix.size();
        m_path = target.absolutePath() + QLatin1String("/.") +
                 FileNameLength::cut(target.fileName(), room) + tail;
    } while (QFileInfo::exists(m_path) || QFileInfo::exists(enginePathFor(m_path)));
}

PartialFile::PartialFile(const QString &destination, const QString &path)
    : m_destination(destination)
    , m_path(path)
{
}

QString PartialFile::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

bool PartialFile::folderExists() const
{
    return QFileInfo(m_path).absoluteDir().exists();
}

bool PartialFile::moveIntoPlace(QString *error) const
{
    std::error_code code;
    // This overload sets code on failure, where the one without it would throw.
    std::filesystem::rename(std::filesystem::path(m_path.toStdU16String()),
                            std::filesystem::path(m_destination.toStdU16String()), code);
    if (code && error)
        *error = QString::fromStdString(code.message());
    return !code;
}

void PartialFile::remove() const
{
    QFile::remove(m_path);
    QFile::remove(enginePath());
}

bool PartialFile::isLeftOver(const QFileInfo &file)
{
#if defined(Q_OS_UNIX)
    const QRegularExpressionMatch match = partialFilePattern().match(file.fileName());
    // Another user's file, or a link with a fitting name, is left alone.
    if (!match.hasMatch() || !file.isFile() || file.isSymLink() || file.ownerId() != ::getuid())
        return false;
    bool ok = false;
    const qint64 writer = match.captured(1).toLongLong(&ok);
    // Signal 0 is not delivered; it only asks whether the process exists. ESRCH alone means it is
    // gone: EPERM would mean a live process of another user. Zero and negative numbers are ruled
    // out because kill() takes them for groups.
    return ok && writer > 0 && writer != QCoreApplication::applicationPid() &&
           ::kill(pid_t(writer), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(file);
    return false;
#endif
}

void PartialFile::removeLeftOvers(const QString &folder)
{
    if (folder.isEmpty())
        return;
    // The names begin with a dot, so without Hidden none would be listed.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (isLeftOver(entries.fileInfo()))
            QFile::remove(entries.filePath());
    }
}

QString PartialFile::enginePathFor(const QString &path)
{
    return path + engineSuffix;
}
