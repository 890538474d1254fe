// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QFileSystemWatcher;

// The folders that downloads under way are written in, watched for as long
// as one of them is, so that a folder that goes away ends its downloads
// before the engine makes it again to finish them.
class DownloadFolders : public QObject
{
    Q_OBJECT

public:
    explicit DownloadFolders(QObject *parent = nullptr);

    void hold(const QString &folder);
    void release(const QString &folder);

    // How many folders are watched.
    qsizetype held() const { return m_holders.size(); }

Q_SIGNALS:
    // Something changed in a folder that is held, or it went away.
    void changed();

private:
    QFileSystemWatcher *const m_watcher;
    QHash<QString, int> m_holders;
};
