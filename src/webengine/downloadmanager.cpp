#include "downloadmanager.h"

#include "downloadwidget.h"
#include "savedialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineView>

#include <filesystem>
#include <system_error>

namespace {

QWidget *windowOf(QWebEngineDownloadRequest *request)
{
    QWebEngineView *view = request->page() ? QWebEngineView::forPage(request->page()) : nullptr;
    return view ? view->window() : nullptr;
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
// is told by how far the transfer got (see the README).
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
{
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
                    target.fileName() + QLatin1Char('.') +
                    QString::number(QRandomGenerator::global()->generate(), 36) +
                    QStringLiteral(".part");
    } while (QFileInfo::exists(candidate) || QFileInfo::exists(enginePathFor(candidate)));
    return candidate;
}

QString DownloadManager::enginePathFor(const QString &partialPath)
{
    return partialPath + QStringLiteral(".download");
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
    // download, which keeps its destination and window (see the README).
    if (Download *download = ongoing(request->id())) {
        follow(download, request);
        return;
    }

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString suggested = QDir(folder).filePath(request->suggestedFileName());
    // The request has to be accepted or cancelled before this returns.
    const QString destination = m_saveDialog.askSavePath(windowOf(request), suggested);
    if (destination.isEmpty()) {
        request->cancel();
        return;
    }

    auto download = std::make_unique<Download>();
    download->id = request->id();
    download->destination = destination;
    download->partialPath = partialPathFor(destination);
    download->widget = new DownloadWidget(destination);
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
    // Directory first: setting it recomputes the file name unless one is set.
    const QFileInfo partial(download->partialPath);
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
    download->ended = true;
    if (!saved)
        removePartialFiles(download->partialPath);
    if (download->widget)
        download->widget->showResult(message, saved);
}
