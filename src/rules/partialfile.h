// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QFileInfo;

// The file that a download is written to until it is complete: hidden, in
// its destination's folder, and named ".<name>.qelhs-<pid>-<random>.part"
// after the destination and the process that writes it, so that a later run
// can tell what a killed one left behind. The engine itself writes to
// "<partial>.download" and renames that onto the partial name once it has
// every byte; the partial file is then moved onto the destination.
class PartialFile
{
public:
    // A partial name for destination that is free in its folder.
    explicit PartialFile(const QString &destination);
    // The partial file at path, chosen before, for destination.
    PartialFile(const QString &destination, const QString &path);

    QString destination() const { return m_destination; }
    QString path() const { return m_path; }
    // The file the engine writes to while it fills path().
    QString enginePath() const { return enginePathFor(m_path); }
    QString folder() const;
    bool folderExists() const;

    // Puts the complete file in place of the destination, replacing what
    // stood there; error says why not.
    bool moveIntoPlace(QString *error) const;
    // Removes what was written, the engine's file too.
    void remove() const;

    // Whether file is a partial file of this program whose writer is gone,
    // as after the program was killed; only such a file may a later start
    // remove.
    static bool isLeftOver(const QFileInfo &file);
    // Removes the left-over partial files in folder.
    static void removeLeftOvers(const QString &folder);

    static QString enginePathFor(const QString &path);

private:
    QString m_destination;
    QString m_path;
};
