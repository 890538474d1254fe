// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Whatever name is typed, the server must decode exactly that name from the
// lookup address, and nothing in the name may reach the address unencoded.

#include "config/serveraddress.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Text from the keyboard or the clipboard is well-formed Unicode;
    // malformed input turns into replacement characters here, as it would
    // on its way into a text box.
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString host = QStringLiteral("games.valtrio.example");
    const QString prefix = ServerAddress::lookupPrefix(host);
    const QString address = ServerAddress::lookup(host, name);

    if (!address.startsWith(prefix))
        std::abort();
    const QString value = address.mid(prefix.size());
    for (const QChar c : value) {
        const bool allowed = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             QStringLiteral("-._~%").contains(c);
        if (!allowed)
            std::abort();
    }
    if (QUrl::fromPercentEncoding(value.toLatin1()) != name)
        std::abort();
    // The address as a whole parses to the same query value.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.query(QUrl::FullyEncoded) != QLatin1String("name=") + value)
        std::abort();
    return 0;
}
