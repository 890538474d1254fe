#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QWebEngineDownloadRequest;

// A small window for one download: the file, its progress, and a button to
// cancel it that closes the window once the download has ended.
class DownloadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadWidget(const QString &destination);

    // Shows the progress of download from now on; the engine may hand a
    // download on to a new request when it starts it over.
    void follow(QWebEngineDownloadRequest *download);

    // Shows how the download ended.
    void showResult(const QString &message, bool saved);

private:
    void updateWidget();

    QPointer<QWebEngineDownloadRequest> m_download;
    QLabel *const m_file;
    QProgressBar *const m_progress;
    QLabel *const m_status;
    QPushButton *const m_button;
    bool m_ended = false;
};
