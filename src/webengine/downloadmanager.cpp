#include "downloadmanager.h"

#include "downloadwidget.h"
#include "platform/savedialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineView>

#include <filesystem>
#include <system_error>

namespace {

QWidget *windowOf(QWebEngineDownloadRequest *download)
{
    QWebEngineView *view = download->page() ? QWebEngineView::forPage(download->page()) : nullptr;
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

} // namespace

DownloadManager::DownloadManager(SaveDialog &saveDialog, QObject *parent)
    : QObject(parent)
    , m_saveDialog(saveDialog)
{
}

DownloadManager::~DownloadManager()
{
    // A download still under way when the program ends leaves nothing behind.
    for (const Active &active : m_downloads) {
        if (active.download && !active.download->isFinished()) {
            active.download->disconnect(this);
            active.download->cancel();
            QFile::remove(active.partialPath);
        }
        delete active.widget.data();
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
    } while (QFileInfo::exists(candidate));
    return candidate;
}

void DownloadManager::handleRequest(QWebEngineDownloadRequest *download)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString suggested = QDir(folder).filePath(download->suggestedFileName());
    // The request has to be accepted or cancelled before this returns.
    const QString destination = m_saveDialog.askSavePath(windowOf(download), suggested);
    if (destination.isEmpty()) {
        download->cancel();
        return;
    }
    const QString partialPath = partialPathFor(destination);
    const QFileInfo partial(partialPath);
    download->setDownloadDirectory(partial.absolutePath());
    download->setDownloadFileName(partial.fileName());

    auto *widget = new DownloadWidget(download, destination);
    m_downloads.push_back({download, widget, partialPath});
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this,
            [=] { finish(download, widget, destination, partialPath); });
    download->accept();
    widget->show();
}

void DownloadManager::finish(QWebEngineDownloadRequest *download, DownloadWidget *widget,
                             const QString &destination, const QString &partialPath)
{
    if (!download->isFinished())
        return;
    const QString name = QDir::toNativeSeparators(destination);
    QString message;
    bool saved = false;
    switch (download->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted: {
        QString error;
        saved = moveIntoPlace(download->downloadDirectory() + QLatin1Char('/') +
                                  download->downloadFileName(),
                              destination, &error);
        message =
            saved ? tr("Saved %1.").arg(name) : tr("%1 could not be saved: %2.").arg(name, error);
        break;
    }
    case QWebEngineDownloadRequest::DownloadCancelled:
        message = tr("The download was cancelled; %1 was not saved.").arg(name);
        break;
    default:
        message = tr("The download failed: %1. %2 was not saved.")
                      .arg(download->interruptReasonString(), name);
        break;
    }
    if (!saved)
        QFile::remove(partialPath);
    if (widget)
        widget->showResult(message);
    Q_EMIT downloadEnded(destination, saved, message);
}
