// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "processsetup.h"

#include "config/aboutprogram.h"
#include "engineflags.h"
#include "ownenvironment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QtGlobal>

namespace ProcessSetup {

using OwnEnvironment::setDefault;

void beforeApplication()
{
    shareGraphicsContexts();
    useSoftwareRendering();
    limitEngineMemory();
    keepAccessibilityOn();
}

void afterApplication()
{
    useSystemProxy();
    keepNoUserSettings();
}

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
    const QString nowhere = QStringLiteral("/dev/null/") + AboutProgram::programName();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
#endif
}

void keepAccessibilityOn()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Qt exposes the controls to the desktop's accessibility bus from when
    // that bus runs, whether or not it says that a screen reader does: a
    // screen reader started later finds the program there, also where Qt
    // reads that status only once (Qt 6.4) or reads it before the screen
    // reader has set it. No bus is started for it.
    setDefault("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // The engine builds the pages' trees from when Qt's accessibility comes
    // on; Qt 6.8's engine does so unasked, Qt 6.4's only with this.
    setDefault("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
#endif
}

void useSystemProxy()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

} // namespace ProcessSetup
