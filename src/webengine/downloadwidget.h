// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QWebEngineDownloadRequest;

// A small window for one download: the file, its progress, and a button to
// cancel it that closes the window once the download has ended. It is one of
// the program's windows, which keeps the program running while it is open;
// closing it cancels a download still under way. Its title and its bar tell
// how the download stands, and it grows to fit what it says.
class DownloadWidget : public QWidget
{
    Q_OBJECT

public:
    enum Outcome { Saved, Cancelled, Failed };

    explicit DownloadWidget(const QString &destination);

    // Shows the progress of download from now on; the engine may hand a
    // download on to a new request when it starts it over.
    void follow(QWebEngineDownloadRequest *download);

    // Shows how the download ended.
    void showResult(const QString &message, Outcome outcome);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updateWidget();
    void setStatus(const QString &text);

    QPointer<QWebEngineDownloadRequest> m_download;
    QLabel *const m_file;
    QProgressBar *const m_progress;
    QLabel *const m_status;
    QPushButton *const m_button;
    QString m_fileName;
    bool m_ended = false;
};
