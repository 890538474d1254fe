// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "serveraddress.h"

#include <QUrl>

namespace ServerAddress {

// Builds the longer addresses by adding to what site() returns, so scheme and port are written
// once and a change there reaches them all.
QString site(const QString &host)
{
    return QStringLiteral("http://") + host + QStringLiteral(":81");
}

QString lookupPrefix(const QString &host)
{
    return site(host) + QStringLiteral("/~users/designs/peakboardpg.php?name=");
}

QString lookup(const QString &host, const QString &name)
{
    // Encoded as UTF-8, so "a b&c" becomes "a%20b%26c" and cannot begin a second query parameter.
    return lookupPrefix(host) + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString updateNotes(const QString &host)
{
    return site(host) + QStringLiteral("/~users/programming/peakboard/updates.htm");
}

QString download(const QString &host)
{
    return site(host) + QStringLiteral("/~users/programming/peakboard/Peakboard.exe");
}

} // namespace ServerAddress
