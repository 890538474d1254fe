// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "enginewebviewfactory.h"

#include "downloads/downloadmanager.h"
#include "enginerequirements.h"
#include "views/enginewebview.h"
#include "health/rendererstartwatch.h"

#include <QDir>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

EngineWebViewFactory::EngineWebViewFactory(QObject *parent)
    : QObject(parent)
{
}

EngineWebViewFactory::~EngineWebViewFactory()
{
    // The download manager goes first: it cancels what is still under way
    // through the profile's own download requests.
    delete m_downloads;
    delete m_profile;
}

bool EngineWebViewFactory::initialize(const WebViewServices &services, QString *error)
{
    // Checked before anything brings the engine up, as it cannot be stopped
    // from ending the process then.
    if (const QString unmet = EngineRequirements::unmet(); !unmet.isEmpty()) {
        if (error)
            *error = unmet;
        return false;
    }
    m_services.emplace(services);
    // A profile without a storage name is off the record: cache and cookies
    // stay in memory.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 would keep the pages' permissions for the run and answer later
    // requests itself; as with Qt 6.4, every request comes to the page and is
    // turned down there, and nothing is kept.
    m_profile->setPersistentPermissionsPolicy(
        QWebEngineProfile::PersistentPermissionsPolicy::AskEveryTime);
#endif
    QWebEngineSettings *settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    // A page opens a window only on a click, and the engine hands no address
    // of a scheme it does not know to the desktop (see docs/design/web-engine.md,
    // "The profile").
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // No page reads the clipboard, nor writes it unless just clicked; the
    // page guards against the latter itself.
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    // The engine makes its download folder when it looks for a name in it,
    // as for "Save page", even if nothing is saved there: it is given one
    // that is always there. Every download's folder is chosen by the user.
    m_profile->setDownloadPath(QDir::homePath());
    m_downloads = new DownloadManager(services.saveDialog, m_profile);
    connect(m_profile, &QWebEngineProfile::downloadRequested, m_downloads,
            &DownloadManager::handleRequest);
    m_rendererStarts = new RendererStartWatch(services.errors, this);
    return true;
}

WebView *EngineWebViewFactory::createView(QWidget *parent)
{
    Q_ASSERT(m_services);
    auto *view = new EngineWebView(m_profile, *m_services, parent);
    m_downloads->addView(view);
    m_rendererStarts->watch(view->page());
    return view;
}
