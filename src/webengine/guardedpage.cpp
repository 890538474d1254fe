/*
 * Gives a page's requests fixed answers, without asking the user. The constructor ties each
 * request signal to its answer: permissions, full screen, protocol handlers and file system access
 * are refused on the spot, while a new window becomes an address for openInBrowser(). That hands
 * web addresses to the launcher and shows a warning when the launch fails.
 */
#include "guardedpage.h"

#include "browserlauncher.h"
#include "messages.h"

#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWidget>

GuardedPage::GuardedPage(QWebEngineProfile *profile, BrowserLauncher &browser, Messages &messages,
                         QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_browser(browser)
    , m_messages(messages)
{
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl &origin, QWebEnginePage::Feature feature) {
                setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
            });
    // The request's openIn() is not called, so the engine makes no window for it.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) { openInBrowser(request.requestedUrl()); });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
}

// QUrl keeps schemes in lower case, so HTTP in capitals passes too; mailto:, file: and an empty
// address are dropped without a message.
void GuardedPage::openInBrowser(const QUrl &url)
{
    // Only web addresses leave the program; anything else a page asks to
    // open stays unopened.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return;
    const QString address = url.toString(QUrl::FullyEncoded);
    m_browser.open(
        QStringLiteral("explorer"), address, this, [this, address](const QString &error) {
            // Null when the page's parent is no widget; the warning then gets no window.
            auto *viewWidget = qobject_cast<QWidget *>(parent());
            m_messages.warn(
                viewWidget ? viewWidget->window() : nullptr,
                tr("The page %1 could not be opened in the browser: %2").arg(address, error));
        });
}
