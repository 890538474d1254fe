// SPDX-License-Identifier: MIT
#pragma once

class QString;
class WebViewFactory;

// Brings the web engine up on first need, which can take a while.
class WebEngineLoader
{
public:
    virtual ~WebEngineLoader() = default;

    // The factory of web views, loading the engine the first time; nullptr,
    // with the reason, when the engine cannot be had.
    virtual WebViewFactory *load(QString *error) = 0;
};
