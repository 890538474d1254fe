// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "pagequestions.h"

#include <QLoggingCategory>
#include <QWebEngineNotification>
#include <QWebEngineProfile>
#include <QtGlobal>

#include <memory>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QWebEngineClientHints>
#endif

// Off unless the user turns it on: no level of it is enabled by default.
Q_LOGGING_CATEGORY(pageConsole, "qelhs.page.console", QtFatalMsg)

namespace PageQuestions {

namespace {

// Shared by the rows whose signal only reports a change. A Question keeps bare pointers and copies
// no text, so whatever a row points to has to live as long as the program, as this array and the
// string literals do.
const char news[] = "news only: nothing to answer, nothing shown";

} // namespace

// The rows are words and steer nothing: to change an answer, change the code that gives it, then
// its row. QT_VERSION is that of the headers compiled against, so the guards choose rows at build
// time. Built with Qt 6.7, the list has desktopMediaRequested and webAuthUxRequested, but no
// permissionRequested, and featurePermissionRequested reads as denied. Built with 6.8,
// permissionRequested joins, and featurePermissionRequested reads as left unconnected. Where an
// answer differs by version, as for quotaRequested, the two branches must stay exclusive, or the
// name would be listed twice.
const std::vector<Question> &pageSignals()
{
    // Built once, on the first call, so the reference handed out stays good for later callers.
    static const std::vector<Question> list = {
        {"loadStarted", "news: the view's busy cursor and watchdog follow the load"},
        {"loadProgress", "news: the watchdog gives a page that makes progress more time"},
        {"loadFinished", "news: the view tells its window a page has come"},
        {"loadingChanged", news},
        {"linkHovered", "ignored: the program shows no status line"},
        {"selectionChanged", news},
        {"geometryChangeRequested", "ignored: a page moves and sizes no window of the program's"},
        {"windowCloseRequested", "ignored: window.close() closes nothing of the program's"},
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        {"featurePermissionRequested",
         "Qt 6.8 asks through permissionRequested instead; left unconnected"},
#else
        {"featurePermissionRequested", "GuardedPage: denied, every feature"},
#endif
        {"featurePermissionRequestCanceled", "nothing to undo: no request is left open"},
        {"fullScreenRequested", "GuardedPage: rejected; full screen is off in the settings"},
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        {"permissionRequested", "GuardedPage: denied, every kind; nothing is kept"},
#endif
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        {"quotaRequested", "GuardedPage: rejected"},
#else
        {"quotaRequested", "no longer asked by the engine (deprecated in Qt 6.5)"},
#endif
        {"registerProtocolHandlerRequested", "GuardedPage: rejected"},
        {"fileSystemAccessRequested", "GuardedPage: rejected, reading and writing alike"},
        {"selectClientCertificate", "GuardedPage: no certificate is sent"},
        {"authenticationRequired", "GuardedPage: declined at once, the server's answer shows"},
        {"proxyAuthenticationRequired", "GuardedPage: declined at once, the proxy's answer shows"},
        {"renderProcessTerminated",
         "EngineWebView loads the page again; RendererStartWatch reports a helper that cannot "
         "run"},
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        {"desktopMediaRequested",
         "GuardedPage: cancelled; the capture it follows is denied before it"},
#endif
        {"certificateError", "GuardedPage: rejected, the engine's error page shows"},
        {"navigationRequested",
         "the engine's own answer: a page goes where it links to, in its view; downloads are "
         "the download rules'"},
        {"newWindowRequested",
         "GuardedPage: a web address goes to the user's browser, anything else nowhere"},
        {"titleChanged", "news: the program's windows keep their own titles"},
        {"urlChanged", news},
        {"iconUrlChanged", news},
        {"iconChanged", news},
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        {"zoomFactorChanged", news},
#endif
        {"scrollPositionChanged", news},
        {"contentsSizeChanged", news},
        {"audioMutedChanged", news},
        {"recentlyAudibleChanged", news},
        {"renderProcessPidChanged", "news: the watchdog reads the renderer's times by its id"},
        {"pdfPrintingFinished", "news of printToPdf(), which the program never calls"},
        {"printRequested", "ignored: nothing is printed and no dialog shows"},
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        {"printRequestedByFrame", "ignored: nothing is printed and no dialog shows"},
#endif
        {"visibleChanged", news},
        {"lifecycleStateChanged", news},
        {"recommendedStateChanged", "ignored: the program keeps every page active"},
        {"findTextFinished", "news of findText(), which the program never calls"},
        {"_q_aboutToDelete", "the engine's own, between a page and its view"},
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        {"webAuthUxRequested", "GuardedPage: cancelled; the program signs in nowhere"},
#endif
    };
    return list;
}

// Like pageSignals(), a record in words with no effect of its own. The createWindow row leans on
// the newWindowRequested row over there, so a change to how new windows are answered touches both
// lists.
const std::vector<Question> &pageFunctions()
{
    static const std::vector<Question> list = {
        {"triggerAction", "the engine's own: only the view's menu triggers actions"},
        {"createWindow", "GuardedPage: no window; newWindowRequested has answered"},
        {"chooseFiles", "GuardedPage: no file and no dialog"},
        {"javaScriptAlert", "GuardedPage: returns at once"},
        {"javaScriptConfirm", "GuardedPage: no, but yes to leaving the page"},
        {"javaScriptPrompt", "GuardedPage: declined"},
        {"javaScriptConsoleMessage", "GuardedPage: the qelhs.page.console log, off by default"},
        {"acceptNavigationRequest", "the engine's own: accepted"},
    };
    return list;
}

// The one profile signal listed for every Qt is downloadRequested. The cache signal is guarded
// because it first comes with Qt 6.7, and a row for it in an older build would name something that
// the profile does not have.
const std::vector<Question> &profileSignals()
{
    static const std::vector<Question> list = {
        {"downloadRequested", "DownloadManager: the download rules, then the save dialog"},
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        {"clearHttpCacheCompleted", "news of clearHttpCache(), which the program never calls"},
#endif
    };
    return list;
}

// Unlike the lists of questions, this one takes effect: applyTo() writes each row's attribute and
// value to the profile. The name and the reason are only text, so a row's name has to be kept
// equal to its enumerator by hand. The rows under a version guard use enumerators that older Qt
// headers lack, and would not compile there without it.
const std::vector<Setting> &settings()
{
    using S = QWebEngineSettings;
    // No attribute is listed twice, so the order of the rows does not matter. A second row for the
    // same attribute would win silently, as applyTo() goes from first to last.
    static const std::vector<Setting> list = {
        {S::AutoLoadImages, "AutoLoadImages", true, "a score page may show pictures"},
        {S::JavascriptEnabled, "JavascriptEnabled", true,
         "pages run their own scripts, and the watchdog asks the renderer through one"},
        {S::JavascriptCanOpenWindows, "JavascriptCanOpenWindows", false,
         "a page opens a window only on the user's click"},
        {S::JavascriptCanAccessClipboard, "JavascriptCanAccessClipboard", false,
         "no page reads the clipboard"},
        {S::LinksIncludedInFocusChain, "LinksIncludedInFocusChain", true,
         "the keyboard reaches a page's links"},
        {S::LocalStorageEnabled, "LocalStorageEnabled", true,
         "kept in memory for the run, as the profile is off the record"},
        {S::LocalContentCanAccessRemoteUrls, "LocalContentCanAccessRemoteUrls", false,
         "no page is a local file"},
        {S::XSSAuditingEnabled, "XSSAuditingEnabled", false, "the engine has no such auditor"},
        {S::SpatialNavigationEnabled, "SpatialNavigationEnabled", false,
         "arrow keys scroll the page"},
        {S::LocalContentCanAccessFileUrls, "LocalContentCanAccessFileUrls", false,
         "no page reads the user's files"},
        {S::HyperlinkAuditingEnabled, "HyperlinkAuditingEnabled", false,
         "a link tells no server it was followed"},
        {S::ScrollAnimatorEnabled, "ScrollAnimatorEnabled", false, "the engine's default"},
        {S::ErrorPageEnabled, "ErrorPageEnabled", true, "the user reads why a page did not come"},
        {S::PluginsEnabled, "PluginsEnabled", false, "a score page needs no plugin"},
        {S::FullScreenSupportEnabled, "FullScreenSupportEnabled", false, "a page takes no screen"},
        {S::ScreenCaptureEnabled, "ScreenCaptureEnabled", false, "a page sees no screen"},
        {S::WebGLEnabled, "WebGLEnabled", false,
         "a score page draws nothing in 3D, and tells nothing of the graphics stack"},
        {S::Accelerated2dCanvasEnabled, "Accelerated2dCanvasEnabled", true,
         "the engine's default; it draws in software here"},
        {S::AutoLoadIconsForPage, "AutoLoadIconsForPage", true, "the engine's default"},
        {S::TouchIconsEnabled, "TouchIconsEnabled", false, "the engine's default"},
        {S::FocusOnNavigationEnabled, "FocusOnNavigationEnabled", false,
         "a page that comes takes no focus from the name box"},
        {S::PrintElementBackgrounds, "PrintElementBackgrounds", true,
         "the engine's default; nothing is printed"},
        {S::AllowRunningInsecureContent, "AllowRunningInsecureContent", false,
         "an https page runs no http script"},
        {S::AllowGeolocationOnInsecureOrigins, "AllowGeolocationOnInsecureOrigins", false,
         "no page learns where the user is"},
        {S::AllowWindowActivationFromJavaScript, "AllowWindowActivationFromJavaScript", false,
         "a page raises no window"},
        {S::ShowScrollBars, "ShowScrollBars", true, "a long table scrolls"},
        {S::PlaybackRequiresUserGesture, "PlaybackRequiresUserGesture", true,
         "no page plays sound by itself"},
        {S::WebRTCPublicInterfacesOnly, "WebRTCPublicInterfacesOnly", true,
         "a page learns no address of the local network"},
        {S::JavascriptCanPaste, "JavascriptCanPaste", false, "no page reads the clipboard"},
        {S::DnsPrefetchEnabled, "DnsPrefetchEnabled", false,
         "no name is looked up that the user did not go to"},
        {S::PdfViewerEnabled, "PdfViewerEnabled", false,
         "a PDF is a file, offered as a download under the download rules"},
        {S::NavigateOnDropEnabled, "NavigateOnDropEnabled", false,
         "nothing dropped reaches a page"},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {S::ReadingFromCanvasEnabled, "ReadingFromCanvasEnabled", true,
         "the engine's default: a page reads back only what it drew"},
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        {S::ForceDarkMode, "ForceDarkMode", false, "a page keeps its own colours"},
#endif
    };
    return list;
}

// The profile must not be null, as it is used at once. What is set here holds for the profile's
// pages unless a page's own settings say otherwise. A second call does no harm: it writes the same
// values and puts an equal presenter in place of the first.
void applyTo(QWebEngineProfile *profile)
{
    QWebEngineSettings *attributes = profile->settings();
    // Rows that repeat the engine's default are written too, so the program's behaviour stays the
    // same should a later Qt choose another default.
    for (const Setting &setting : settings())
        attributes->setAttribute(setting.attribute, setting.on);
    // The engine hands no address of a scheme it does not handle itself to
    // the desktop.
    attributes->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // No notification is shown, should one ever get past the denied
    // permission: left unset, the view would show it in a popup of its own.
    profile->setNotificationPresenter([](std::unique_ptr<QWebEngineNotification>) {});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 would keep the pages' permissions for the run and answer later
    // requests itself; as with Qt 6.4, every request comes to the page and is
    // turned down there, and nothing is kept.
    profile->setPersistentPermissionsPolicy(
        QWebEngineProfile::PersistentPermissionsPolicy::AskEveryTime);
    // A server learns no more of the machine than the user agent tells.
    profile->clientHints()->setAllClientHintsEnabled(false);
#endif
}

// Cuts first and escapes after, so the limit counts UTF-16 units of the page's message and the
// result may be longer: 500 characters of code 1 come out as 2000, each as \x01. The backslash is
// escaped as well, so that a page that writes a backslash and an n can be told from one that sends
// a real line break.
QString escapedLine(const QString &message)
{
    // Taken from the whole message, as shown may lose one more character below. A message of 500
    // is left whole, one of 501 is cut.
    const bool cut = message.size() > maxMessageLength;
    QString shown = message.left(maxMessageLength);
    // A character outside the 16-bit range takes two units. If its first is number 500 and its
    // second number 501, the cut leaves half a character at the end, which is dropped, and 499
    // units remain. back() needs a string that is not empty, which cut makes sure of.
    if (cut && shown.back().isHighSurrogate())
        shown.chop(1);
    QString line;
    line.reserve(shown.size());
    // A short message may share its data with shown. Without as_const the loop would ask for a
    // writable string and copy that data for nothing.
    for (const QChar character : std::as_const(shown)) {
        const char16_t code = character.unicode();
        // The continue in these cases goes on to the next character, while the break under default
        // only leaves the switch, for the tests below. Line feed, carriage return and tab have to
        // be taken here, or the test for codes under 0x20 would show them as \x0a, \x0d and \x09.
        switch (code) {
        case u'\\':
            line += QLatin1String("\\\\");
            continue;
        case u'\n':
            line += QLatin1String("\\n");
            continue;
        case u'\r':
            line += QLatin1String("\\r");
            continue;
        case u'\t':
            line += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        const QChar::Category category = character.category();
        if (code < 0x20 || code == 0x7f) {
            line += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
        } else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                   category == QChar::Separator_Line || category == QChar::Separator_Paragraph) {
            // C1 controls, direction marks and overrides, invisible marks,
            // Unicode's own line breaks.
            line += QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
        } else {
            line += character;
        }
    }
    // Added after the escaping, with the size of the message as the page sent it: one of 1200
    // characters ends in " [cut, 1200 characters in all]".
    if (cut)
        line += QStringLiteral(" [cut, %1 characters in all]").arg(message.size());
    return line;
}

// A message passes the category's filter, then the limit, and only then is its line put together,
// so that a flood of messages costs little. The counts are kept per ConsoleLog, and so is the
// limit: messages share it only when they go through the same object.
void ConsoleLog::log(QWebEnginePage::JavaScriptConsoleMessageLevel level, const QString &message,
                     int lineNumber, const QString &sourceId)
{
    // Any level other than error and warning is logged as information.
    const QtMsgType type = level == QWebEnginePage::ErrorMessageLevel     ? QtCriticalMsg
                           : level == QWebEnginePage::WarningMessageLevel ? QtWarningMsg
                                                                          : QtInfoMsg;
    // Asked before anything is counted: a message the user has not turned on takes none of the
    // maxPerSecond places and is not reported as left out. With only warnings and worse turned on,
    // a burst of information messages leaves room for the next warning.
    if (!pageConsole().isEnabled(type))
        return;
    // A second starts with the first message after the last one ran out, not at a fixed beat. The
    // timer is invalid until its first start, so that is asked before its time is. m_leftOut is
    // not reset here, as its number has yet to be told.
    if (!m_second.isValid() || m_second.hasExpired(1000)) {
        m_second.start();
        m_shown = 0;
    }
    // Of 50 messages within one second, 20 are logged and 30 counted here. The next one let
    // through, however much later, begins with "(30 messages left out) ".
    if (m_shown >= maxPerSecond) {
        ++m_leftOut;
        return;
    }
    ++m_shown;
    QString line;
    // The number covers messages of every level that passed the filter, so it may stand before a
    // line of another level than those it counts. It is cleared once put in the line, so that it
    // is told once.
    if (m_leftOut > 0) {
        line = QStringLiteral("(%1 messages left out) ").arg(m_leftOut);
        m_leftOut = 0;
    }
    // The source comes from the page as much as the message does, so it is escaped too. Each is
    // cut by itself, so a very long source address cannot crowd out the message.
    line += escapedLine(sourceId) + QLatin1Char(':') + QString::number(lineNumber) +
            QLatin1String(": ") + escapedLine(message);
    // Each macro has its message type built in, hence one call for each type. Without noquote()
    // QDebug would put the line in quotes and escape it again, doubling the backslashes that
    // escapedLine() wrote.
    switch (type) {
    case QtCriticalMsg:
        qCCritical(pageConsole).noquote() << line;
        break;
    case QtWarningMsg:
        qCWarning(pageConsole).noquote() << line;
        break;
    default:
        qCInfo(pageConsole).noquote() << line;
        break;
    }
}

} // namespace PageQuestions
