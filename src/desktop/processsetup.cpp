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
    // Memory first, for pages that are small static tables: one renderer
    // serves all pages, so the two panels, which show the same site, share
    // it rather than start one each; JavaScript runs without the optimizing
    // compilers, whose code and caches otherwise keep growing lookup after
    // lookup. On Linux the engine would also keep a second zygote for helpers
    // that run without a sandbox; the GPU and network services run inside
    // the program, so nothing would use it.
    setDefault("QTWEBENGINE_CHROMIUM_FLAGS", "--renderer-process-limit=1 --js-flags=--lite-mode"
#if defined(Q_OS_LINUX)
                                             " --no-unsandboxed-zygote"
#endif
    );
}

void useSystemProxy()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

} // namespace ProcessSetup
