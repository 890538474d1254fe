#include "enginewebview.h"

#include "guardedpage.h"
#include "webengineplugin.h"

#include <QLocale>

EngineWebView::EngineWebView(QWebEngineProfile *profile, const WebViewServices &services,
                             QWidget *parent)
    : QWebEngineView(parent)
{
    auto *page = new GuardedPage(profile, services.browser, services.messages, this);
    setPage(page);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &EngineWebView::recover);
    // Builds the page's inner workings now rather than at the first
    // navigation, just before the window shows; the empty script goes nowhere.
    page->runJavaScript(QString());
}

void EngineWebView::navigate(const QString &address)
{
    m_address = address;
    m_recoveries = 0;
    const QUrl url(address);
    const qsizetype length = url.toEncoded().size();
    if (length > maxAddressLength) {
        const QLocale locale;
        setHtml(tr("<html><head><title>Address too long</title></head><body>"
                   "<h1>This page could not be shown</h1>"
                   "<p>Its address is %1 characters long; the web view loads addresses "
                   "of up to %2 characters.</p></body></html>")
                    .arg(locale.toString(length), locale.toString(maxAddressLength)));
        return;
    }
    load(url);
}

void EngineWebView::recover(QWebEnginePage::RenderProcessTerminationStatus status)
{
    if (status == QWebEnginePage::NormalTerminationStatus || m_address.isEmpty())
        return;
    if (m_recoveries < maxRecoveries) {
        ++m_recoveries;
        load(QUrl(m_address));
        return;
    }
    setHtml(tr("<html><head><title>Page stopped</title></head><body>"
               "<h1>This page could not be shown</h1>"
               "<p>The page at %1 stopped working %2 times, and is not loaded "
               "again by itself.</p></body></html>")
                .arg(m_address.toHtmlEscaped())
                .arg(maxRecoveries + 1));
}
