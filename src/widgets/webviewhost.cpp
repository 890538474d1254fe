// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "webviewhost.h"

#include "accessiblerole.h"
#include "announcer.h"
#include "errorreporter.h"
#include "webengine.h"
#include "webview.h"

#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

WebViewHost::WebViewHost(WebEngine &engine, ErrorReporter &errors, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_errors(errors)
{
    // A panel's name is spoken as the focus comes into it.
    useAccessibleRole<WebViewHost, QAccessible::Grouping>();
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

bool WebViewHost::createView()
{
    if (m_view)
        return true;
    QString error;
    if (!m_engine.load(&error)) {
        m_errors.raise(error);
        return false;
    }
    m_view = m_engine.createView(this);
    QWidget *widget = m_view->widget();
    // A view made before its window is on screen comes into view just after
    // the window does (see docs/design/web-engine.md, "Views").
    if (!window()->isVisible())
        widget->hide();
    layout()->addWidget(widget);
    setFocusProxy(widget);
    m_view->onArrival([this](bool loaded, const QString &title) { pageArrived(loaded, title); });
    return true;
}

QWidget *WebViewHost::view() const
{
    return m_view ? m_view->widget() : nullptr;
}

void WebViewHost::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWidget *widget = view(); widget && widget->isHidden())
        QTimer::singleShot(0, widget, &QWidget::show);
}

void WebViewHost::navigate(const QString &address)
{
    if (!createView())
        return;
    m_telling = QUrl(address).scheme() != QLatin1String("about");
    m_view->navigate(address);
}

void WebViewHost::pageArrived(bool loaded, const QString &title)
{
    if (!m_telling)
        return;
    if (!m_announcer)
        m_announcer = new Announcer(this);
    // A page's title names the player; one without says only that it came.
    if (!loaded)
        m_announcer->announce(tr("%1: the page could not be loaded").arg(accessibleName()));
    else
        m_announcer->announce(title.isEmpty() ? accessibleName() : title);
}
