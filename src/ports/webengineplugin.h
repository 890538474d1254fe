// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtPlugin>

class BrowserLauncher;
class ErrorReporter;
class Messages;
class QString;
class QWidget;
class SaveDialog;
class WebView;

// What the web engine needs of the rest of the program: pages that ask for a
// new window go to the user's browser, downloads ask where to save, and an
// engine that cannot run its pages is reported as a failure.
struct WebViewServices
{
    BrowserLauncher &browser;
    Messages &messages;
    SaveDialog &saveDialog;
    ErrorReporter &errors;
};

// The web engine plugin's root object, as the loader behind the WebEngine
// port sees it: handed its services once, right after it has been loaded,
// then the maker of every web view.
class WebEnginePlugin
{
public:
    WebEnginePlugin() = default;
    Q_DISABLE_COPY_MOVE(WebEnginePlugin)
    virtual ~WebEnginePlugin() = default;

    // False, with the reason for the user, when the engine cannot come up;
    // no view can be made then.
    virtual bool initialize(const WebViewServices &services, QString *error) = 0;

    // Makes a view inside parent.
    virtual WebView *createView(QWidget *parent) = 0;
};

#define WebEnginePlugin_iid "example.valtrio.QelHighScoreLookup.WebEnginePlugin/1.2"
Q_DECLARE_INTERFACE(WebEnginePlugin, WebEnginePlugin_iid)
