// SPDX-License-Identifier: MIT
#pragma once

class QWidget;
class WebView;

// Makes the web views of the program's windows.
class WebViewFactory
{
public:
    virtual ~WebViewFactory() = default;

    // Makes a view inside parent.
    virtual WebView *createView(QWidget *parent) = 0;
};
