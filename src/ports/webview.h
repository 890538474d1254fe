// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <functional>

class QString;
class QWidget;

// An embedded web view: shows the page at an address. Navigation returns at
// once; the page loads afterwards.
class WebView
{
public:
    WebView() = default;
    Q_DISABLE_COPY_MOVE(WebView)
    virtual ~WebView() = default;

    // The view itself, which its parent owns.
    virtual QWidget *widget() = 0;

    virtual void navigate(const QString &address) = 0;

    // Called each time a page has come in (loaded, with its title) or could
    // not be loaded; a later call takes the place of an earlier one.
    using ArrivalHandler = std::function<void(bool loaded, const QString &title)>;
    virtual void onArrival(ArrivalHandler handler) = 0;
};
