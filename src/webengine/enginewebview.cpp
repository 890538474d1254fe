#include "enginewebview.h"

#include "guardedpage.h"
#include "webengineplugin.h"

#include <QVBoxLayout>
#include <QWebEngineView>

EngineWebView::EngineWebView(QWebEngineProfile *profile, const WebViewServices &services,
                             QWidget *parent)
    : WebView(parent)
    , m_view(new QWebEngineView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    auto *page = new GuardedPage(profile, services.browser, services.messages, m_view);
    m_view->setPage(page);
    setFocusProxy(m_view);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &EngineWebView::recover);
    // The engine builds a page's inner workings on its first use, which
    // would otherwise be the first navigation, once the window is about to
    // show. An empty script gets that done now, and navigates nowhere.
    page->runJavaScript(QString());
}

void EngineWebView::navigate(const QString &address)
{
    m_address = address;
    m_recoveries = 0;
    m_view->load(QUrl(address));
}

void EngineWebView::recover(QWebEnginePage::RenderProcessTerminationStatus status)
{
    if (status == QWebEnginePage::NormalTerminationStatus || m_address.isEmpty())
        return;
    if (m_recoveries < maxRecoveries) {
        ++m_recoveries;
        m_view->load(QUrl(m_address));
        return;
    }
    m_view->setHtml(tr("<html><head><title>Page stopped</title></head><body>"
                       "<h1>This page could not be shown</h1>"
                       "<p>The page at %1 stopped working %2 times. Look it up again to "
                       "retry.</p></body></html>")
                        .arg(m_address.toHtmlEscaped())
                        .arg(maxRecoveries + 1));
}
