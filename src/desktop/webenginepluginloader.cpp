#include "webenginepluginloader.h"

#include <QCoreApplication>
#include <QDir>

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

WebViewFactory *WebEnginePluginLoader::load(QString *error)
{
    if (!m_plugin && m_error.isEmpty()) {
        QStringList tried;
        for (const QString &dir : std::as_const(m_searchDirs)) {
            auto loader =
                std::make_unique<QPluginLoader>(dir + QLatin1Char('/') + pluginBaseName());
            auto *plugin =
                loader->load() ? qobject_cast<WebEnginePlugin *>(loader->instance()) : nullptr;
            if (!plugin) {
                tried << loader->errorString();
                continue;
            }
            plugin->initialize(m_services);
            m_loader = std::move(loader);
            m_plugin = plugin;
            break;
        }
        if (!m_plugin)
            m_error = QCoreApplication::translate("WebEnginePluginLoader",
                                                  "The web view component could not be loaded: %1")
                          .arg(tried.isEmpty() ? QCoreApplication::translate(
                                                     "WebEnginePluginLoader", "no plugin folder")
                                               : tried.join(QStringLiteral("; ")));
    }
    if (!m_plugin && error)
        *error = m_error;
    return m_plugin;
}
