// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "enginewebviewfactory.h"

#include "downloads/downloadmanager.h"
#include "enginerequirements.h"
#include "health/rendererstartwatch.h"
#include "views/enginewebview.h"
#include "views/pagequestions.h"

#include <QDir>
#include <QWebEngineProfile>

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
    // Every setting that lets a page use a feature, and what the profile
    // itself would answer a page, is in the list of the engine's questions.
    PageQuestions::applyTo(m_profile);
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
