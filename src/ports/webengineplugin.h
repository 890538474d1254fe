#pragma once

#include <QtPlugin>

class BrowserLauncher;
class Messages;
class SaveDialog;
class WebView;
class QWidget;

// What the web engine needs of the rest of the program: pages that ask for a
// new window go to the user's browser, and downloads ask where to save.
struct WebViewServices
{
    BrowserLauncher &browser;
    Messages &messages;
    SaveDialog &saveDialog;
};

// The interface of the web engine plugin's root object.
class WebEnginePlugin
{
public:
    virtual ~WebEnginePlugin() = default;

    virtual void initialize(const WebViewServices &services) = 0;
    virtual WebView *createView(QWidget *parent) = 0;
};

#define WebEnginePlugin_iid "example.valtrio.QelHighScoreLookup.WebEnginePlugin/1.0"
Q_DECLARE_INTERFACE(WebEnginePlugin, WebEnginePlugin_iid)
