#pragma once

#include "webengineplugin.h"
#include "webview.h"

#include <QPluginLoader>
#include <QStringList>

#include <memory>

// Loads the web engine plugin on first need and makes views with it.
class PluginWebViewFactory final : public WebViewFactory
{
public:
    // searchDirs: the folders to look for the plugin in, in order.
    PluginWebViewFactory(const QStringList &searchDirs, const WebViewServices &services);
    ~PluginWebViewFactory() override;

    bool prepare(QString *error) override;
    WebView *createView(QWidget *parent) override;

    // The folders where the program's own plugin is found: beside the program
    // when run from the build tree, and the installed plugin folder.
    static QStringList defaultSearchDirs();
    static QString pluginBaseName();

private:
    QStringList m_searchDirs;
    WebViewServices m_services;
    std::unique_ptr<QPluginLoader> m_loader;
    WebEnginePlugin *m_plugin = nullptr;
    QString m_error;
};
