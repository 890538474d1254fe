#pragma once

#include <QString>

namespace LookupAddress {

// "http://HOST:81/~users/designs/peakboardpg.php?name="
QString prefix(const QString &serverHost);

// The address of the high-score page for a player. The name is sent as a
// percent-encoded query value (UTF-8, unreserved characters as they are), so
// that the server receives exactly the typed text: spaces, "&", "#", "+" and
// "%" included. Nothing is trimmed or checked; an empty name ends the
// address in "?name=".
QString forName(const QString &serverHost, const QString &name);

} // namespace LookupAddress
