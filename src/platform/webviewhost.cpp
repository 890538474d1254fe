/*
 * Holds a web view that is made on the first navigation rather than with the widget, so the engine
 * is prepared only when needed. Later navigations reuse the view. When preparation fails, the
 * reason is raised and the address is dropped.
 */
#include "webviewhost.h"

#include "errorreporter.h"
#include "webview.h"

#include <QVBoxLayout>

WebViewHost::WebViewHost(WebViewFactory &factory, ErrorReporter &errors, QWidget *parent)
    : QWidget(parent)
    , m_factory(factory)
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
    if (!m_factory.prepare(&error)) {
        m_errors.raise(error);
        return false;
    }
    m_view = m_factory.createView(this);
    m_view->setObjectName(objectName() + QStringLiteral("View"));
    layout()->addWidget(m_view);
    // Focus given to the host goes on to the view, so the proxy can be set only once the view
    // exists.
    setFocusProxy(m_view);
    return true;
}

void WebViewHost::navigate(const QString &address)
{
    if (createView())
        m_view->navigate(address);
}
