// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// An embedded web view: shows the page at an address. Navigation returns at
// once; the page loads afterwards, and nothing is reported back.
class WebView
{
public:
    virtual ~WebView() = default;

    // The view itself, which its parent owns.
    virtual QWidget *widget() = 0;

    virtual void navigate(const QString &address) = 0;
};
