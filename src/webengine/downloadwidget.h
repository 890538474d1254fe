#pragma once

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
    DownloadWidget(QWebEngineDownloadRequest *download, const QString &destination);

    // Shows how the download ended.
    void showResult(const QString &message);

    QString status() const;

private:
    void updateWidget();

    QWebEngineDownloadRequest *const m_download;
    QLabel *const m_file;
    QProgressBar *const m_progress;
    QLabel *const m_status;
    QPushButton *const m_button;
    bool m_ended = false;
};
