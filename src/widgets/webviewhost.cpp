// SPDX-License-Identifier: MIT
#include "webviewhost.h"

#include "errorreporter.h"
#include "webengine.h"
#include "webview.h"

#include <QTimer>
#include <QVBoxLayout>

WebViewHost::WebViewHost(WebEngine &engine, ErrorReporter &errors, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_errors(errors)
{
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
    if (createView())
        m_view->navigate(address);
}
