#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class DownloadWidget;
class QWebEngineDownloadRequest;
class SaveDialog;

// Every download that any page starts: asks where to save it, shows its
// progress with a way to cancel, and says how it ended. The file is written
// under a partial name beside its destination and takes the chosen name only
// once it is complete, so a cut-off or cancelled download never stands
// under that name; it is never opened or run.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(SaveDialog &saveDialog, QObject *parent = nullptr);
    ~DownloadManager() override;

    void handleRequest(QWebEngineDownloadRequest *download);

    // The partial file's name for a destination, free in its folder.
    static QString partialPathFor(const QString &destination);

Q_SIGNALS:
    // A download has ended: completed, cancelled or failed. message is what
    // the user was told.
    void downloadEnded(const QString &destination, bool saved, const QString &message);

private:
    void finish(QWebEngineDownloadRequest *download, DownloadWidget *widget,
                const QString &destination, const QString &partialPath);

    struct Active
    {
        QPointer<QWebEngineDownloadRequest> download;
        QPointer<DownloadWidget> widget;
        QString partialPath;
    };

    SaveDialog &m_saveDialog;
    std::vector<Active> m_downloads;
};
