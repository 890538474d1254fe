#include "webviewhost.h"

#include "errorreporter.h"
#include "webview.h"

#include <QTimer>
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
    // A view made before its window is on screen comes into view just after
    // the window does. Bringing a web view up takes the engine a few
    // milliseconds, and the window manager can put the window up meanwhile;
    // the view is up before the window first paints.
    if (!window()->isVisible())
        m_view->hide();
    layout()->addWidget(m_view);
    setFocusProxy(m_view);
    return true;
}

void WebViewHost::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_view && m_view->isHidden())
        QTimer::singleShot(0, m_view.data(), &QWidget::show);
}

void WebViewHost::navigate(const QString &address)
{
    if (createView())
        m_view->navigate(address);
}
