// SPDX-License-Identifier: MIT
#include "processsetup.h"

#include "config/buildconfig.h"
#include "engineflags.h"
#include "screenreader.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QtGlobal>

namespace ProcessSetup {

namespace {

// The web engine reads its flags from here once, as it starts.

void setDefault(const char *name, const QByteArray &value)
{
    // Whoever starts the program may choose otherwise.
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

} // namespace

void shareGraphicsContexts()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void useSoftwareRendering()
{
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    setDefault("QT_QUICK_BACKEND", "software");
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    setDefault("QT_XCB_GL_INTEGRATION", "none");
    // On Wayland Qt still brings up Mesa's EGL, which would keep a shader
    // cache in the user's cache folder.
    setDefault("MESA_SHADER_CACHE_DISABLE", "true");
#endif
}

void limitEngineMemory()
{
    // JavaScript without the optimizing compilers (lite mode, which has no
    // WebAssembly: turned off by name, V8 does not warn about it), and on
    // Linux no second zygote. Each view keeps a renderer of its own, so that
    // a stuck page stops only its own view.
    setDefault(EngineFlags::variable, "--js-flags=\"--lite-mode --no-expose-wasm\""
#if defined(Q_OS_LINUX)
                                      " --no-unsandboxed-zygote"
#endif
    );
}

void keepNoUserSettings()
{
    // The user-scope settings of this process go to a place where no folder
    // or file can ever be made, so they are neither read nor written.
#if defined(Q_OS_UNIX)
    const QString nowhere = QStringLiteral("/dev/null/") + BuildConfig::programName();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
#endif
}

QByteArray withPageAccessibility(const QByteArray &flags)
{
    // A choice of the user's, either way, stands.
    if (flags.contains("--force-renderer-accessibility") ||
        flags.contains("--disable-renderer-accessibility"))
        return flags;
    return flags.isEmpty() ? QByteArray("--force-renderer-accessibility")
                           : flags + " --force-renderer-accessibility";
}

void followScreenReader()
{
#if defined(Q_OS_LINUX)
    // Where Qt exposes the program only later, as when the desktop's
    // accessibility bus comes up with a screen reader after the program has
    // started, the engine follows it with the pages; Qt 6.8's engine does
    // so unasked, Qt 6.4's only with this. It costs nothing until then.
    setDefault("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
#endif
    if (ScreenReader::isRunning())
        qputenv(EngineFlags::variable, withPageAccessibility(qgetenv(EngineFlags::variable)));
}

void useSystemProxy()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

} // namespace ProcessSetup
