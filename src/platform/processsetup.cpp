#include "processsetup.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QtGlobal>

namespace ProcessSetup {

namespace {

void setDefault(const char *name, const QByteArray &value)
{
    // Whoever starts the program may choose otherwise.
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

} // namespace

void configureRendering()
{
    // The web engine is loaded later, from a plugin; it needs contexts shared
    // from the start all the same.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    setDefault("QT_QUICK_BACKEND", "software");
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    setDefault("QT_XCB_GL_INTEGRATION", "none");
#endif
}

void useSystemProxy()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

} // namespace ProcessSetup
