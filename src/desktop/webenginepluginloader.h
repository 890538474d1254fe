// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "webengine.h"
#include "webengineplugin.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QStringList>

#include <memory>

// The web engine as the windows see it: the plugin, loaded once from the
// first folder that has it, makes every view.
class WebEnginePluginLoader final : public WebEngine
{
    Q_DECLARE_TR_FUNCTIONS(WebEnginePluginLoader)

public:
    // searchDirs: the folders to look for the plugin in, in order.
    WebEnginePluginLoader(const QStringList &searchDirs, const WebViewServices &services);
    ~WebEnginePluginLoader() override;

    bool load(QString *error) override;
    WebView *createView(QWidget *parent) override;

    // Beside the program when run from the build tree, then the installed
    // plugin folder.
    static QStringList defaultSearchDirs();
    static QString pluginBaseName();

private:
    // The reason when no plugin could be had.
    QString loadPlugin();

    QStringList m_searchDirs;
    WebViewServices m_services;
    std::unique_ptr<QPluginLoader> m_loader;
    WebEnginePlugin *m_plugin = nullptr;
    QString m_error;
};
