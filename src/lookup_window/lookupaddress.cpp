/*
 * Joins a fixed scheme, port and path around the given host, then appends the encoded player name.
 */
#include "lookupaddress.h"

#include <QUrl>

namespace LookupAddress {

QString prefix(const QString &serverHost)
{
    return QStringLiteral("http://") + serverHost +
           QStringLiteral(":81/~users/designs/peakboardpg.php?name=");
}

QString forName(const QString &serverHost, const QString &name)
{
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing: "a&b" becomes
    // "a%26b".
    return prefix(serverHost) + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

} // namespace LookupAddress
