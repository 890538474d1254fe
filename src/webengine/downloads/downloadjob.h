// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "downloads/downloadwidget.h"
#include "partialfile.h"

#include <QObject>
#include <QPointer>
#include <QWebEngineDownloadRequest>

class DownloadFolders;

// One download the user accepted, from the engine's first request for it to
// its end: it tells the engine to write the partial file, follows the
// request (a new one when the engine starts the download over), puts the
// complete file in place or removes what was written, and tells its window.
// It is deleted when its window is, which the user closes once the download
// has ended; a download still under way then is cancelled.
class DownloadJob : public QObject
{
    Q_OBJECT

public:
    DownloadJob(QWebEngineDownloadRequest *request, const PartialFile &file,
                DownloadFolders &folders, QObject *parent);
    ~DownloadJob() override;

    quint32 id() const { return m_id; }
    bool hasEnded() const { return m_state == State::Ended; }

    // The engine's new request for this download, when it starts it over.
    void takeOver(QWebEngineDownloadRequest *request);
    // Ends the download if its folder has gone.
    void checkFolder();

private:
    enum class State {
        // The engine has not yet been told where to write.
        Starting,
        // The engine writes the partial file; its folder is watched.
        Running,
        // Saved, or nothing of it left: the request is no longer followed.
        Ended,
    };

    void checkState();
    void showProgress();
    // Ends the download as outcome tells: a saved file stays, anything else
    // written goes. reached is how many bytes the transfer got to.
    void end(const QString &message, DownloadWidget::Outcome outcome, qint64 reached);
    // Cancels the transfer and ends the download, its folder having gone.
    void endInGoneFolder();
    // Cancels a download still under way, leaving nothing behind.
    void letGo();
    // Cancels the engine's transfer, no longer following it.
    void stopRequest();
    // Stops following the request and watching the folder.
    void release();
    void noteWritten();

    const quint32 m_id;
    QPointer<QWebEngineDownloadRequest> m_request;
    const PartialFile m_file;
    DownloadFolders &m_folders;
    QPointer<DownloadWidget> m_widget;
    // The most that the engine's file has held.
    qint64 m_written = 0;
    State m_state = State::Starting;
};
