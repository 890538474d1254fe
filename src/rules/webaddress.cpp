// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "webaddress.h"

#include <QUrl>

namespace {

int portOf(const QUrl &url)
{
    if (url.port() != -1)
        return url.port();
    return url.scheme() == QLatin1String("https") ? 443 : 80;
}

} // namespace

bool isWebAddress(const QUrl &url)
{
    // QUrl keeps the scheme in lower case, whatever case it was written in.
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

bool isSameOrigin(const QUrl &first, const QUrl &second)
{
    return isWebAddress(first) && isWebAddress(second) && first.scheme() == second.scheme() &&
           first.host() == second.host() && portOf(first) == portOf(second);
}
