// SPDX-License-Identifier: MIT
#include "hostilepages.h"

#include <QList>
#include <QUrl>

namespace {

// Whatever the page puts over the whole of it takes every click.
const char fill[] = "style=\"position:fixed; left:0; top:0; width:100%; height:100%; "
                    "display:block; margin:0; border:0\"";

// A script that runs once the page has loaded.
QString onLoad(const QString &script)
{
    return QStringLiteral("<script>addEventListener('load', function () {\n%1\n});</script>\n")
        .arg(script);
}

QString jsString(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\''), QLatin1String("\\'"))
        .replace(QLatin1Char('<'), QLatin1String("\\x3c"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

namespace HostilePages {

QString prefix()
{
    return QStringLiteral("/hostile/");
}

QString popupFloodPath()
{
    return prefix() + QStringLiteral("popup-flood");
}

QString askedForAddress()
{
    return QStringLiteral("https://visitor:secret@elsewhere.example/asked?from=flood");
}

QString openOnClickPath()
{
    return prefix() + QStringLiteral("open-on-click");
}

QString openOnClickAddress()
{
    return QStringLiteral("http://elsewhere.example/clicked");
}

QString busyLoopPath()
{
    return prefix() + QStringLiteral("busy-loop");
}

QString dialogLoopPath(const QString &kind)
{
    return prefix() + kind + QStringLiteral("-loop");
}

QString beforeUnloadPath()
{
    return prefix() + QStringLiteral("before-unload");
}

QString linkPage(const QString &address, bool newWindow)
{
    return prefix() + QStringLiteral("link?to=") +
           QString::fromLatin1(QUrl::toPercentEncoding(address)) +
           (newWindow ? QStringLiteral("&new=1") : QString());
}

std::optional<Page> page(const QString &path, const QByteArray &query)
{
    if (path == popupFloodPath()) {
        return Page{
            QStringLiteral("tries 0"),
            QStringLiteral("<a id=\"target\" %1 href=\"%2\" target=\"_blank\">Asked for</a>\n")
                    .arg(QLatin1String(fill), askedForAddress().toHtmlEscaped()) +
                onLoad(QStringLiteral("var tries = 0;\n"
                                      "function flood() {\n"
                                      "  window.open('http://elsewhere.example/flood/' + tries);\n"
                                      "  document.title = 'tries ' + ++tries;\n"
                                      "}\n"
                                      "for (var i = 0; i < 200; ++i) flood();\n"
                                      "setInterval(flood, 20);"))};
    }
    if (path == openOnClickPath()) {
        return Page{
            QStringLiteral("Open on click"),
            QStringLiteral("<button id=\"target\" %1 onclick=\"window.open(%2); "
                           "window.open('http://elsewhere.example/second'); "
                           "window.open('http://elsewhere.example/third')\">Open</button>\n")
                .arg(QLatin1String(fill), jsString(openOnClickAddress()).toHtmlEscaped())};
    }
    if (path == busyLoopPath()) {
        // The title goes out before the loop starts.
        return Page{QStringLiteral("Busy"),
                    onLoad(QStringLiteral("document.title = 'spinning';\n"
                                          "setTimeout(function () { for (;;) {} }, 200);"))};
    }
    for (const char *kind : {"alert", "confirm", "prompt"}) {
        const QString name = QString::fromLatin1(kind);
        if (path == dialogLoopPath(name)) {
            return Page{QStringLiteral("Dialogs"),
                        onLoad(QStringLiteral("var n = 0;\n"
                                              "for (;;) {\n"
                                              "  document.title = 'dialog ' + ++n;\n"
                                              "  %1('Again ' + n);\n"
                                              "}")
                                   .arg(name))};
        }
    }
    if (path == beforeUnloadPath()) {
        // The engine asks only once the user has clicked into the page.
        return Page{
            QStringLiteral("Before unload"),
            QStringLiteral("<div id=\"target\" %1 onclick=\"document.title = 'clicked'\">"
                           "Stay</div>\n")
                    .arg(QLatin1String(fill)) +
                onLoad(QStringLiteral("addEventListener('beforeunload', function (event) {\n"
                                      "  event.preventDefault();\n"
                                      "  event.returnValue = 'Stay';\n"
                                      "  return 'Stay';\n"
                                      "});\n"
                                      "document.title = 'stay';"))};
    }
    if (path == prefix() + QStringLiteral("link")) {
        QString address;
        bool newWindow = false;
        for (const QByteArray &item : query.split('&')) {
            if (item.startsWith("to="))
                address = QUrl::fromPercentEncoding(item.mid(3));
            else if (item == "new=1")
                newWindow = true;
        }
        return Page{QStringLiteral("Link"),
                    QStringLiteral("<a id=\"target\" %1 href=\"%2\"%3>Link</a>\n")
                        .arg(QLatin1String(fill), address.toHtmlEscaped(),
                             newWindow ? QStringLiteral(" target=\"_blank\"") : QString())};
    }
    return std::nullopt;
}

} // namespace HostilePages
