// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

class QUrl;

// An address of a web page: http or https, the only schemes whose pages run
// scripts, that leave the program for the browser, or that are saved.
bool isWebAddress(const QUrl &url);

// Whether two web addresses have the same origin: scheme, host and port, a
// port left out standing for the scheme's own.
bool isSameOrigin(const QUrl &first, const QUrl &second);
