// SPDX-License-Identifier: MIT
#pragma once

#include "webviewfactory.h"

#include <QtPlugin>

class BrowserLauncher;
class Messages;
class QString;
class SaveDialog;

// What the web engine needs of the rest of the program: pages that ask for a
// new window go to the user's browser, and downloads ask where to save.
struct WebViewServices
{
    BrowserLauncher &browser;
    Messages &messages;
    SaveDialog &saveDialog;
};

// The web engine plugin's root object: the factory of every web view, handed
// its services once, right after it has been loaded.
class WebEnginePlugin : public WebViewFactory
{
public:
    // False, with the reason for the user, when the engine cannot come up;
    // no view can be made then.
    virtual bool initialize(const WebViewServices &services, QString *error) = 0;
};

#define WebEnginePlugin_iid "example.valtrio.QelHighScoreLookup.WebEnginePlugin/1.1"
Q_DECLARE_INTERFACE(WebEnginePlugin, WebEnginePlugin_iid)
