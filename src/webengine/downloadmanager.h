#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class DownloadWidget;
class QWebEngineDownloadRequest;
class SaveDialog;

// Every download that any page starts, saved under a partial name until it is
// complete and never opened or run (see the README).
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(SaveDialog &saveDialog, QObject *parent = nullptr);
    ~DownloadManager() override;

    void handleRequest(QWebEngineDownloadRequest *request);

    // The partial file's name for a destination, free in its folder.
    static QString partialPathFor(const QString &destination);
    // The file the engine itself writes to while it fills partialPath, and
    // renames onto it once it has every byte.
    static QString enginePathFor(const QString &partialPath);

private:
    struct Download
    {
        quint32 id = 0;
        // The engine's latest request for this download; see handleRequest().
        QPointer<QWebEngineDownloadRequest> request;
        QPointer<DownloadWidget> widget;
        QString destination;
        QString partialPath;
        bool ended = false;
    };

    Download *ongoing(quint32 id) const;
    void follow(Download *download, QWebEngineDownloadRequest *request);
    void checkEnded(Download *download);

    SaveDialog &m_saveDialog;
    std::vector<std::unique_ptr<Download>> m_downloads;
};
