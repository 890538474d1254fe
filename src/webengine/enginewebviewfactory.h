// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "webengineplugin.h"

#include <QObject>

#include <optional>

class DownloadManager;
class QWebEngineProfile;
class RendererStartWatch;

// The plugin's root object: one off-the-record profile for every view, so
// that nothing of a run is written to disk, and the downloads of all views
// handled in one place.
class EngineWebViewFactory : public QObject, public WebEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEnginePlugin_iid)
    Q_INTERFACES(WebEnginePlugin)

public:
    explicit EngineWebViewFactory(QObject *parent = nullptr);
    ~EngineWebViewFactory() override;

    bool initialize(const WebViewServices &services, QString *error) override;
    WebView *createView(QWidget *parent) override;

private:
    std::optional<WebViewServices> m_services;
    QWebEngineProfile *m_profile = nullptr;
    DownloadManager *m_downloads = nullptr;
    RendererStartWatch *m_rendererStarts = nullptr;
};
