// SPDX-License-Identifier: MIT
#include "downloadmanager.h"

#include "downloadwidget.h"
#include "enginewebview.h"
#include "safefilename.h"
#include "savedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>

#include <algorithm>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <signal.h>
#include <unistd.h>
#endif

namespace {

// Where the save dialog first looks: the user's download folder, or the home
// folder while there is none. Neither is ever made.
QString proposedFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return !downloads.isEmpty() && QFileInfo(downloads).isDir() ? downloads : QDir::homePath();
}

// The pattern of the partial files this program writes: a hidden name made
// of the destination's name, the writing process and a random part.
const QRegularExpression &partialFilePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\..+\.qelhs-(\d+)-[0-9a-z]+\.part(\.download)?$)"));
    return pattern;
}

// A partial file is left over when the process that wrote it is gone, as
// after the program was killed; only then may a later start remove it.
bool isLeftOver(const QFileInfo &file)
{
#if defined(Q_OS_UNIX)
    const QRegularExpressionMatch match = partialFilePattern().match(file.fileName());
    if (!match.hasMatch() || !file.isFile() || file.isSymLink() || file.ownerId() != ::getuid())
        return false;
    bool ok = false;
    const qint64 writer = match.captured(1).toLongLong(&ok);
    return ok && writer > 0 && writer != QCoreApplication::applicationPid() &&
           ::kill(pid_t(writer), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(file);
    return false;
#endif
}

// Puts the complete file in its place, replacing what stood there.
bool moveIntoPlace(const QString &from, const QString &to, QString *error)
{
    std::error_code code;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), code);
    if (code)
        *error = QString::fromStdString(code.message());
    return !code;
}

// Why an interrupted download stopped; a reason Qt WebEngine has no name for
// is told by how far the transfer got (see docs/design/downloads.md,
// "Interruption reasons").
QString interruptionReason(const QWebEngineDownloadRequest *request)
{
    const QWebEngineDownloadRequest::DownloadInterruptReason reason = request->interruptReason();
    const bool named =
        QMetaEnum::fromType<QWebEngineDownloadRequest::DownloadInterruptReason>().valueToKey(
            reason) != nullptr;
    if (named && reason != QWebEngineDownloadRequest::NoReason &&
        reason != QWebEngineDownloadRequest::UserCanceled)
        return request->interruptReasonString();
    const QLocale locale;
    const qint64 total = request->totalBytes();
    const QString received = locale.formattedDataSize(request->receivedBytes());
    return total > 0 ? DownloadManager::tr("the transfer stopped after %1 of %2")
                           .arg(received, locale.formattedDataSize(total))
                     : DownloadManager::tr("the transfer stopped after %1").arg(received);
}

void removePartialFiles(const QString &partialPath)
{
    QFile::remove(partialPath);
    QFile::remove(DownloadManager::enginePathFor(partialPath));
}

} // namespace

DownloadManager::DownloadManager(SaveDialog &saveDialog, QObject *parent)
    : QObject(parent)
    , m_saveDialog(saveDialog)
    , m_folders(new QFileSystemWatcher(this))
{
    removeLeftOverPartialFiles();
    connect(m_folders, &QFileSystemWatcher::directoryChanged, this, &DownloadManager::checkFolders);
}

void DownloadManager::checkFolders()
{
    for (const std::unique_ptr<Download> &download : m_downloads) {
        const QFileInfo partial(download->partialPath);
        if (download->ended || !download->request || partial.absoluteDir().exists())
            continue;
        download->request->disconnect(this);
        download->request->cancel();
        endWithoutFile(download.get(), folderGone(*download));
    }
}

QString DownloadManager::folderGone(const Download &download)
{
    return tr("%1 could not be saved: the folder %2 no longer exists.")
        .arg(QDir::toNativeSeparators(download.destination),
             QDir::toNativeSeparators(QFileInfo(download.partialPath).absolutePath()));
}

void DownloadManager::removeLeftOverPartialFiles()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        return;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (isLeftOver(entries.fileInfo()))
            QFile::remove(entries.filePath());
    }
}

DownloadManager::~DownloadManager()
{
    // A download still under way when the program ends leaves nothing behind.
    for (const std::unique_ptr<Download> &download : m_downloads) {
        if (!download->ended && download->request) {
            download->request->disconnect(this);
            download->request->cancel();
            removePartialFiles(download->partialPath);
        }
        delete download->widget.data();
    }
}

QString DownloadManager::partialPathFor(const QString &destination)
{
    const QFileInfo target(destination);
    QString candidate;
    do {
        candidate = target.absolutePath() + QLatin1Char('/') + QLatin1Char('.') +
                    target.fileName() + QStringLiteral(".qelhs-") +
                    QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                    QString::number(QRandomGenerator::global()->generate(), 36) +
                    QStringLiteral(".part");
    } while (QFileInfo::exists(candidate) || QFileInfo::exists(enginePathFor(candidate)));
    return candidate;
}

QString DownloadManager::enginePathFor(const QString &partialPath)
{
    return partialPath + QStringLiteral(".download");
}

void DownloadManager::addView(EngineWebView *view)
{
    // The engine's own "Save page" makes the user's download folder, even
    // when nothing is saved; this saves the page as its server sent it, as
    // any other download.
    connect(view, &EngineWebView::savePageAsked, this, [this, view] {
        const QUrl page = view->url();
        if (page.scheme() != QLatin1String("http") && page.scheme() != QLatin1String("https"))
            return;
        Approval approval;
        approval.url = page;
        const QString title = view->title().isEmpty() ? page.fileName() : view->title();
        askWhereToSave(view, approval,
                       SafeFileName::inFolder(proposedFolder(), title + QStringLiteral(".html")));
    });
    m_views.erase(std::remove_if(m_views.begin(), m_views.end(),
                                 [](const QPointer<EngineWebView> &known) { return !known; }),
                  m_views.end());
    m_views.emplace_back(view);
}

// The request does not tell its page reliably (its page may be gone, and
// asking then fails), so the view is found by who asked: the view that was
// sent to the address, or the one the user clicked or typed in last.
EngineWebView *DownloadManager::askingView(const QUrl &url) const
{
    EngineWebView *latest = nullptr;
    qint64 latestMs = -1;
    for (const QPointer<EngineWebView> &view : m_views) {
        if (!view)
            continue;
        if (view->wasSentTo(url))
            return view;
        const qint64 ms = view->msSinceUserInput();
        if (ms >= 0 && (latestMs < 0 || ms < latestMs)) {
            latest = view;
            latestMs = ms;
        }
    }
    return latest;
}

// "Save page" comes from the view's own menu, and only from there, while its
// page is there to be saved: the request can tell its view.
EngineWebView *DownloadManager::savingView(QWebEngineDownloadRequest *request) const
{
    QWebEnginePage *page = request->page();
    for (const QPointer<EngineWebView> &view : m_views) {
        if (view && view->page() == page)
            return view;
    }
    return nullptr;
}

// Where a refused download most likely came from: the view that started to
// load a page last.
EngineWebView *DownloadManager::lastLoadingView() const
{
    EngineWebView *latest = nullptr;
    qint64 latestMs = -1;
    for (const QPointer<EngineWebView> &view : m_views) {
        const qint64 ms = view ? view->msSinceLoadStarted() : -1;
        if (ms >= 0 && (latestMs < 0 || ms < latestMs)) {
            latest = view;
            latestMs = ms;
        }
    }
    return latest;
}

DownloadManager::Download *DownloadManager::ongoing(quint32 id) const
{
    for (const std::unique_ptr<Download> &download : m_downloads) {
        if (download->id == id && !download->ended)
            return download.get();
    }
    return nullptr;
}

void DownloadManager::handleRequest(QWebEngineDownloadRequest *request)
{
    // A download the engine starts over comes as a new request for the same
    // download, which keeps its destination and window (see
    // docs/design/downloads.md, "Restarts and interruptions").
    if (Download *download = ongoing(request->id())) {
        follow(download, request);
        return;
    }
    Approval approval;
    if (takeApproval(request, &approval)) {
        start(request, approval);
        return;
    }

    // Only the user starts a download: a page that starts one by itself gets
    // no dialog, and a row of them gets one line in the view.
    EngineWebView *view =
        request->isSavePageDownload() ? savingView(request) : askingView(request->url());
    if (!view) {
        request->cancel();
        if (EngineWebView *starter = lastLoadingView())
            starter->showRefusedDownload();
        return;
    }
    view->takeDownloadAsk(request->url());

    // The engine wants its answer before this returns, and a dialog shown
    // from here would hold the engine up in every view until it closes. So
    // this request goes, unanswered and with nothing written, and the user is
    // asked from the event loop; once a place is chosen, the view asks for
    // the file again, and that request is taken as approved.
    approval.url = request->url();
    approval.savePage = request->isSavePageDownload();
    approval.format = request->savePageFormat();
    // The server's name for the file is a suggestion only: it never picks the
    // folder.
    const QString name = request->suggestedFileName().isEmpty() ? request->downloadFileName()
                                                                : request->suggestedFileName();
    const QString suggested = SafeFileName::inFolder(proposedFolder(), name);
    request->cancel();
    const QPointer<EngineWebView> asking = view;
    QMetaObject::invokeMethod(
        this, [this, asking, approval, suggested] { askWhereToSave(asking, approval, suggested); },
        Qt::QueuedConnection);
}

void DownloadManager::askWhereToSave(const QPointer<EngineWebView> &view, Approval approval,
                                     const QString &suggested)
{
    approval.destination = m_saveDialog.askSavePath(view ? view->window() : nullptr, suggested);
    if (approval.destination.isEmpty() || !view)
        return;
    // A saved page is written where it is asked to be, not where its request
    // is told: it is asked to be written under the partial name.
    if (approval.savePage)
        approval.partialPath = partialPathFor(approval.destination);
    m_approved.push_back(approval);
    if (approval.savePage)
        view->page()->save(approval.partialPath, approval.format);
    else
        view->page()->download(approval.url, QFileInfo(approval.destination).fileName());
}

bool DownloadManager::takeApproval(QWebEngineDownloadRequest *request, Approval *approval)
{
    for (auto it = m_approved.begin(); it != m_approved.end(); ++it) {
        if (it->savePage == request->isSavePageDownload() &&
            (it->savePage || it->url == request->url())) {
            *approval = *it;
            m_approved.erase(it);
            return true;
        }
    }
    return false;
}

void DownloadManager::start(QWebEngineDownloadRequest *request, const Approval &approval)
{
    auto download = std::make_unique<Download>();
    download->id = request->id();
    download->destination = approval.destination;
    download->partialPath = approval.partialPath.isEmpty() ? partialPathFor(approval.destination)
                                                           : approval.partialPath;
    download->widget = new DownloadWidget(approval.destination);
    Download *added = download.get();
    m_downloads.push_back(std::move(download));
    follow(added, request);
    added->widget->show();
}

void DownloadManager::follow(Download *download, QWebEngineDownloadRequest *request)
{
    if (download->request)
        download->request->disconnect(this);
    download->request = request;
    const QFileInfo partial(download->partialPath);
    // The engine makes the folder it is told to write in; a folder that has
    // gone meanwhile is not made again.
    if (!partial.absoluteDir().exists()) {
        request->cancel();
        endWithoutFile(download, folderGone(*download));
        return;
    }
    m_folders->addPath(partial.absolutePath());
    // Directory first: setting it recomputes the file name unless one is set.
    request->setDownloadDirectory(partial.absolutePath());
    request->setDownloadFileName(partial.fileName());
    if (download->widget)
        download->widget->follow(request);
    // The state tells when a download has ended: an interrupted one is not
    // finished as far as the engine is concerned, since it could be resumed.
    connect(request, &QWebEngineDownloadRequest::stateChanged, this,
            [this, download] { checkEnded(download); });
    request->accept();
}

void DownloadManager::checkEnded(Download *download)
{
    QWebEngineDownloadRequest *request = download->request;
    if (download->ended || !request)
        return;
    const QString name = QDir::toNativeSeparators(download->destination);
    QString message;
    bool saved = false;
    switch (request->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted: {
        QString error;
        saved = moveIntoPlace(download->partialPath, download->destination, &error);
        message =
            saved ? tr("Saved %1.").arg(name) : tr("%1 could not be saved: %2.").arg(name, error);
        break;
    }
    case QWebEngineDownloadRequest::DownloadCancelled:
        message = tr("The download was cancelled; %1 was not saved.").arg(name);
        break;
    case QWebEngineDownloadRequest::DownloadInterrupted:
        message =
            tr("The download failed: %1. %2 was not saved.").arg(interruptionReason(request), name);
        // Nothing resumes it: the engine lets go of it, after its own report.
        QMetaObject::invokeMethod(request, &QWebEngineDownloadRequest::cancel,
                                  Qt::QueuedConnection);
        break;
    default:
        return;
    }
    if (saved)
        endWithFile(download, message);
    else
        endWithoutFile(download, message, request->state());
}

void DownloadManager::endWithFile(Download *download, const QString &message)
{
    download->ended = true;
    if (download->widget)
        download->widget->showResult(message, DownloadWidget::Saved);
}

void DownloadManager::endWithoutFile(Download *download, const QString &message,
                                     QWebEngineDownloadRequest::DownloadState state)
{
    download->ended = true;
    removePartialFiles(download->partialPath);
    if (download->widget)
        download->widget->showResult(message, state == QWebEngineDownloadRequest::DownloadCancelled
                                                  ? DownloadWidget::Cancelled
                                                  : DownloadWidget::Failed);
}
