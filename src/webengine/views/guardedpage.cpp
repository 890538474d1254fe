// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "guardedpage.h"

#include "browserlauncher.h"
#include "lefttoright.h"
#include "messages.h"
#include "webaddress.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QWebEngineCertificateError>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <QWebEngineQuotaRequest>
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
#include <QWebEngineDesktopMediaRequest>
#include <QWebEngineWebAuthUxRequest>
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QWebEnginePermission>
#endif

GuardedPage::GuardedPage(QWebEngineProfile *profile, BrowserLauncher &browser, Messages &messages,
                         QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_browser(browser)
    , m_messages(messages)
{
    // Qt 6.8 asks through a permission object of its own and has deprecated
    // the feature calls that Qt 6.4 has only.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    connect(this, &QWebEnginePage::permissionRequested, this,
            [](QWebEnginePermission permission) { permission.deny(); });
#else
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl &origin, QWebEnginePage::Feature feature) {
                setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
            });
#endif
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) { openInBrowser(request.requestedUrl()); });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    connect(this, &QWebEnginePage::quotaRequested, this,
            [](QWebEngineQuotaRequest request) { request.reject(); });
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    connect(this, &QWebEnginePage::desktopMediaRequested, this,
            [](const QWebEngineDesktopMediaRequest &request) { request.cancel(); });
    connect(this, &QWebEnginePage::webAuthUxRequested, this,
            [](QWebEngineWebAuthUxRequest *request) { request->cancel(); });
#endif
    // A server that asks for a client certificate gets none, and a
    // certificate the engine does not trust is not trusted here either: the
    // engine's error page shows.
    connect(this, &QWebEnginePage::selectClientCertificate, this,
            [](QWebEngineClientCertificateSelection selection) { selection.selectNone(); });
    connect(this, &QWebEnginePage::certificateError, this,
            [](const QWebEngineCertificateError &error) {
                QWebEngineCertificateError refused = error;
                refused.rejectCertificate();
            });
    // The program logs in nowhere. Left as the engine hands it over, the
    // authenticator already holds the realm and so counts as filled in: the
    // engine would send the request again with an empty login, 32 times, before
    // its error page. A null one turns the login down, and the server's answer
    // shows at once.
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl &, QAuthenticator *authenticator) { *authenticator = QAuthenticator(); });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl &, QAuthenticator *authenticator, const QString &) {
                *authenticator = QAuthenticator();
            });
}

QWebEnginePage *GuardedPage::createWindow(WebWindowType)
{
    // newWindowRequested has sent the address to the browser, or nowhere.
    return nullptr;
}

QStringList GuardedPage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    // A score page has no file to ask for: no dialog shows, for a file field
    // or a file picker, and the page is told that nothing was chosen. Left to
    // the engine, a page could have a file of the user's chosen, and the save
    // picker empties the file chosen before the page writes a byte.
    return {};
}

void GuardedPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                           const QString &message, int lineNumber,
                                           const QString &sourceId)
{
    // The engine's own answer prints the page's text as it is on the
    // terminal, escapes and all, as fast as the page writes it.
    m_console.log(level, message, lineNumber, sourceId);
}

void GuardedPage::javaScriptAlert(const QUrl &, const QString &) {}

bool GuardedPage::javaScriptConfirm(const QUrl &, const QString &msg)
{
    // The engine asks whether to leave a page with a beforeunload handler
    // through here, in its own words: the answer is always yes, so that no
    // page holds up a lookup. Any other question is answered no, as though
    // the user had declined. The engine's words come from Qt's own catalogue,
    // so the context is no literal here and the program's catalogue leaves
    // them out.
    static const char *const engineContext = "QWebEnginePage";
    const QString leaving = QCoreApplication::translate(
        engineContext,
        "Are you sure you want to leave this page? Changes that you made may not be saved.");
    return msg == leaving;
}

bool GuardedPage::javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *)
{
    return false;
}

void GuardedPage::openInBrowser(const QUrl &url)
{
    // Only web addresses leave the program, and never with a user name or
    // password in them; anything else a page asks to open stays unopened.
    if (!isWebAddress(url))
        return;
    const QString address = url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
    m_browser.open(address, this, [this, address](const QString &error) {
        auto *viewWidget = qobject_cast<QWidget *>(parent());
        m_messages.warn(viewWidget ? viewWidget->window() : nullptr,
                        tr("The page %1 could not be opened in the browser: %2.")
                            .arg(leftToRight(address), error));
    });
}
