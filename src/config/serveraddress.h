// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Every address on the maker's web server, which answers plain HTTP on port
// 81 at host.
namespace ServerAddress {

// The author's own site, the server's root.
QString site(const QString &host);

// A lookup's address up to the name, which lookup() adds.
QString lookupPrefix(const QString &host);

// The high-score page for a player: the name goes as a percent-encoded
// query value, exactly as typed (see docs/design/lookups-and-links.md, "The
// lookup address").
QString lookup(const QString &host, const QString &name);

QString updateNotes(const QString &host);
QString download(const QString &host);

} // namespace ServerAddress
