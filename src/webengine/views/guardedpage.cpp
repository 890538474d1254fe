// SPDX-License-Identifier: MIT
#include "guardedpage.h"

#include "browserlauncher.h"
#include "messages.h"

#include <QCoreApplication>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QWebEnginePermission>
#endif

namespace {

// Runs before any script of the page, in every frame: a page's own copy and
// cut commands, and its writes through the asynchronous clipboard, are
// turned down, as the engine lets a page that has just been clicked replace
// the clipboard with text of its choosing. The user's own copying goes
// through the engine's edit commands and works as before. The functions it
// calls are taken before the page can change them, and the command is read
// once, so that a page cannot swap it between the check and the call.
QWebEngineScript clipboardGuard()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("qelhs-clipboard-guard"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral(R"((function () {
  'use strict';
  var apply = Reflect.apply;
  var define = Object.defineProperty;
  var lower = String.prototype.toLowerCase;
  var execCommand = Document.prototype.execCommand;
  define(Document.prototype, 'execCommand', {
    value: function execCommand_(command, showUI, value) {
      var name = '' + command;
      var key = apply(lower, name, []);
      if (key === 'copy' || key === 'cut')
        return false;
      return apply(execCommand, this, [name, showUI, value]);
    },
    writable: false, configurable: false, enumerable: true
  });
  if (typeof Clipboard === 'function') {
    var refuse = function () {
      return Promise.reject(new DOMException('The clipboard is not open to pages.',
                                             'NotAllowedError'));
    };
    define(Clipboard.prototype, 'write', {value: refuse, writable: false, configurable: false});
    define(Clipboard.prototype, 'writeText', {value: refuse, writable: false,
                                              configurable: false});
  }
})();)"));
    return script;
}

} // namespace

GuardedPage::GuardedPage(QWebEngineProfile *profile, BrowserLauncher &browser, Messages &messages,
                         QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_browser(browser)
    , m_messages(messages)
{
    scripts().insert(clipboardGuard());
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
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return;
    const QString address = url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
    m_browser.open(address, this, [this, address](const QString &error) {
        auto *viewWidget = qobject_cast<QWidget *>(parent());
        m_messages.warn(
            viewWidget ? viewWidget->window() : nullptr,
            tr("The page %1 could not be opened in the browser: %2").arg(address, error));
    });
}
