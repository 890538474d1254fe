// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "webenginepluginloader.h"

#include "lefttoright.h"

#include <QCoreApplication>
#include <QDir>

// Finds the web engine's plugin at the first load() rather than at construction, and then hands
// view creation over to it. loadPlugin() goes through the folders in order and either fills
// m_loader and m_plugin together or returns a reason, which load() keeps in m_error. createView()
// may be called only after load() has returned true.
WebEnginePluginLoader::WebEnginePluginLoader(const QStringList &searchDirs,
                                             const WebViewServices &services)
    : m_searchDirs(searchDirs)
    , m_services(services)
{
}

WebEnginePluginLoader::~WebEnginePluginLoader()
{
    // The engine's profile must go while the application object still exists,
    // not when the library is unloaded at exit.
    if (m_loader)
        m_loader->unload();
}

QString WebEnginePluginLoader::pluginBaseName()
{
    return QStringLiteral("qelhs_webengine");
}

QStringList WebEnginePluginLoader::defaultSearchDirs()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir::cleanPath(programDir + QLatin1Char('/') +
                                        QStringLiteral(QELHS_PLUGIN_RELATIVE_DIR))};
}

bool WebEnginePluginLoader::load(QString *error)
{
    // A loaded plugin or a kept reason prevents another search, so later calls repeat the first
    // answer.
    if (!m_plugin && m_error.isEmpty())
        m_error = loadPlugin();
    if (!m_plugin && error)
        *error = m_error;
    return m_plugin;
}

WebView *WebEnginePluginLoader::createView(QWidget *parent)
{
    Q_ASSERT(m_plugin);
    return m_plugin->createView(parent);
}

QString WebEnginePluginLoader::loadPlugin()
{
    QStringList failures;
    QStringList folders;
    for (const QString &dir : std::as_const(m_searchDirs)) {
        folders << leftToRight(QDir::toNativeSeparators(dir));
        // The name has no prefix or suffix; QPluginLoader tries the platform's own, such as lib
        // and .so on Linux.
        auto loader = std::make_unique<QPluginLoader>(dir + QLatin1Char('/') + pluginBaseName());
        // Empty where the folder has no such library.
        const QString file = QDir::toNativeSeparators(loader->fileName());
        if (file.isEmpty())
            continue;
        if (!loader->load()) {
            // Qt's reason mostly names the file itself.
            const QString reason = loader->errorString();
            failures << (reason.contains(file) ? reason + QLatin1Char('.')
                                               : tr("%1: %2.").arg(leftToRight(file), reason));
            continue;
        }
        auto *plugin = qobject_cast<WebEnginePlugin *>(loader->instance());
        if (!plugin) {
            failures << tr("%1 is not the web view component of this version of the program.")
                            .arg(leftToRight(file));
            continue;
        }
        QString unmet;
        // A plugin that loads but cannot initialize ends the search: later folders are not tried,
        // and its reason is returned without the failures gathered so far.
        if (!plugin->initialize(m_services, &unmet))
            return unmet;
        // The loader owns the plugin object, so it is kept for the destructor to unload; m_plugin
        // only points into it.
        m_loader = std::move(loader);
        m_plugin = plugin;
        return QString();
    }
    // A library that was found but failed outweighs folders without one: if the first folder is
    // empty and the second holds a broken file, only the broken file is reported.
    if (!failures.isEmpty())
        return tr("The web view component could not be loaded. %1")
            .arg(failures.join(QLatin1Char(' ')));
    return tr("The web view component (the library %1) was not found; it was looked for in %2.")
        .arg(leftToRight(pluginBaseName()),
             folders.isEmpty() ? tr("no folder") : folders.join(tr(" and ")));
}
