// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "downloadjob.h"

#include "downloadfolders.h"
#include "lefttoright.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>

#include <algorithm>

namespace {

// Why an interrupted download stopped; a reason Qt WebEngine has no name for
// is told by how far the transfer got.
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
    return total > 0 ? DownloadJob::tr("the transfer stopped after %1 of %2")
                           .arg(received, locale.formattedDataSize(total))
                     : DownloadJob::tr("the transfer stopped after %1").arg(received);
}

// Whether the download stopped because its file could not be written, when
// the engine has received more than reached the disk.
bool isFileFailure(QWebEngineDownloadRequest::DownloadInterruptReason reason)
{
    switch (reason) {
    case QWebEngineDownloadRequest::FileFailed:
    case QWebEngineDownloadRequest::FileAccessDenied:
    case QWebEngineDownloadRequest::FileNoSpace:
    case QWebEngineDownloadRequest::FileNameTooLong:
    case QWebEngineDownloadRequest::FileTooLarge:
    case QWebEngineDownloadRequest::FileVirusInfected:
    case QWebEngineDownloadRequest::FileTransientError:
    case QWebEngineDownloadRequest::FileBlocked:
    case QWebEngineDownloadRequest::FileSecurityCheckFailed:
    case QWebEngineDownloadRequest::FileTooShort:
    case QWebEngineDownloadRequest::FileHashMismatch:
        return true;
    default:
        return false;
    }
}

} // namespace

DownloadJob::DownloadJob(QWebEngineDownloadRequest *request, const PartialFile &file,
                         DownloadFolders &folders, QObject *parent)
    : QObject(parent)
    , m_id(request->id())
    , m_file(file)
    , m_folders(folders)
    , m_widget(new DownloadWidget(file.destination()))
{
    setObjectName(QStringLiteral("downloadJob"));
    connect(m_widget, &DownloadWidget::cancelAsked, this, [this] {
        if (m_request)
            m_request->cancel();
    });
    // The window is the user's way to the download: once it is gone, so is
    // the job.
    connect(m_widget, &QObject::destroyed, this, [this] {
        letGo();
        deleteLater();
    });
    takeOver(request);
    if (m_widget)
        m_widget->show();
}

DownloadJob::~DownloadJob()
{
    // A download still under way when the program ends, or when its window
    // has gone, leaves nothing behind.
    letGo();
    if (m_widget) {
        m_widget->disconnect(this);
        delete m_widget.data();
    }
}

void DownloadJob::letGo()
{
    if (m_state == State::Ended)
        return;
    stopRequest();
    m_file.remove();
    release();
}

void DownloadJob::stopRequest()
{
    // Heard no more first: the engine may tell of the cancel from within it.
    if (m_request) {
        m_request->disconnect(this);
        m_request->cancel();
    }
}

void DownloadJob::release()
{
    if (m_request)
        m_request->disconnect(this);
    m_request.clear();
    if (m_state == State::Running)
        m_folders.release(m_file.folder());
    m_state = State::Ended;
}

void DownloadJob::takeOver(QWebEngineDownloadRequest *request)
{
    if (m_request)
        m_request->disconnect(this);
    m_request = request;
    // The engine makes the folder it is told to write in; a folder that has
    // gone meanwhile is not made again.
    if (!m_file.folderExists()) {
        endInGoneFolder();
        return;
    }
    if (m_state == State::Starting)
        m_folders.hold(m_file.folder());
    m_state = State::Running;
    const QFileInfo partial(m_file.path());
    // Directory first: setting it recomputes the file name unless one is set.
    request->setDownloadDirectory(partial.absolutePath());
    request->setDownloadFileName(partial.fileName());
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, this,
            &DownloadJob::showProgress);
    connect(request, &QWebEngineDownloadRequest::totalBytesChanged, this,
            &DownloadJob::showProgress);
    // The state tells when a download has ended: an interrupted one is not
    // finished as far as the engine is concerned, since it could be resumed.
    connect(request, &QWebEngineDownloadRequest::stateChanged, this, &DownloadJob::checkState);
    showProgress();
    request->accept();
}

void DownloadJob::checkFolder()
{
    if (m_state == State::Running && !m_file.folderExists())
        endInGoneFolder();
}

void DownloadJob::endInGoneFolder()
{
    const qint64 reached = m_request ? m_request->receivedBytes() : 0;
    stopRequest();
    end(tr("%1 could not be saved: the folder %2 no longer exists.")
            .arg(leftToRight(QDir::toNativeSeparators(m_file.destination())),
                 leftToRight(QDir::toNativeSeparators(m_file.folder()))),
        DownloadWidget::Failed, reached);
}

void DownloadJob::showProgress()
{
    if (!m_request || m_state != State::Running)
        return;
    noteWritten();
    if (m_widget)
        m_widget->showProgress(m_request->receivedBytes(), m_request->totalBytes());
}

void DownloadJob::noteWritten()
{
    // The engine removes its file when writing fails; what it had written is
    // seen while the transfer runs.
    const QFileInfo written(m_file.enginePath());
    if (written.exists())
        m_written = std::max(m_written, written.size());
}

void DownloadJob::checkState()
{
    QWebEngineDownloadRequest *request = m_request;
    if (m_state != State::Running || !request)
        return;
    const QString name = leftToRight(QDir::toNativeSeparators(m_file.destination()));
    switch (request->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted: {
        QString error;
        if (m_file.moveIntoPlace(&error))
            end(tr("Saved %1.").arg(name), DownloadWidget::Saved, request->totalBytes());
        else
            end(tr("%1 could not be saved: %2.").arg(name, error), DownloadWidget::Failed,
                request->totalBytes());
        break;
    }
    case QWebEngineDownloadRequest::DownloadCancelled:
        end(tr("The download was cancelled; %1 was not saved.").arg(name),
            DownloadWidget::Cancelled, request->receivedBytes());
        break;
    case QWebEngineDownloadRequest::DownloadInterrupted:
        // The bar shows how far the transfer got: to the disk, when writing
        // failed, which may be long after the engine received every byte.
        noteWritten();
        end(tr("The download failed: %1. %2 was not saved.").arg(interruptionReason(request), name),
            DownloadWidget::Failed,
            isFileFailure(request->interruptReason()) ? m_written : request->receivedBytes());
        // Nothing resumes it: the engine lets go of it, after its own report.
        QMetaObject::invokeMethod(request, &QWebEngineDownloadRequest::cancel,
                                  Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void DownloadJob::end(const QString &message, DownloadWidget::Outcome outcome, qint64 reached)
{
    const qint64 total = m_request ? m_request->totalBytes() : -1;
    // Whoever ended it has cancelled the request where that was needed.
    release();
    if (outcome != DownloadWidget::Saved)
        m_file.remove();
    if (m_widget)
        m_widget->showResult(message, outcome, reached, total);
}
