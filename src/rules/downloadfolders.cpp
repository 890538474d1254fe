// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "downloadfolders.h"

#include <QFileSystemWatcher>

// Counts the holds on each folder, so that the watcher gets the path at the first and loses it at
// the last; what the watcher sees comes out as changed().
DownloadFolders::DownloadFolders(QObject *parent)
    : QObject(parent)
    , m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DownloadFolders::changed);
}

void DownloadFolders::hold(const QString &folder)
{
    if (m_holders[folder]++ == 0)
        m_watcher->addPath(folder);
}

void DownloadFolders::release(const QString &folder)
{
    const auto it = m_holders.find(folder);
    if (it == m_holders.end())
        return;
    if (--it.value() == 0) {
        // A zero entry left here would still be counted by held().
        m_holders.remove(folder);
        m_watcher->removePath(folder);
    }
}
