#include "enginewebviewfactory.h"

#include "downloadmanager.h"
#include "enginewebview.h"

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

void EngineWebViewFactory::initialize(const WebViewServices &services)
{
    m_services.emplace(services);
    // A profile without a storage name is off the record: cache and cookies
    // stay in memory.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineSettings *settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    // A page opens a window only on a click, and the engine hands no address
    // of a scheme it does not know to the desktop (see the README).
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    m_downloads = new DownloadManager(services.saveDialog);
    connect(m_profile, &QWebEngineProfile::downloadRequested, m_downloads,
            &DownloadManager::handleRequest);
}

WebView *EngineWebViewFactory::createView(QWidget *parent)
{
    Q_ASSERT(m_services);
    return new EngineWebView(m_profile, *m_services, parent);
}
