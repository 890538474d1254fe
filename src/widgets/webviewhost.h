#pragma once

#include "webview.h"

#include <QPointer>
#include <QWidget>

class ErrorReporter;

// The place of an embedded web view in a window's layout. The view itself is
// made on first need, so that the window can be built before the engine has
// loaded.
class WebViewHost : public QWidget
{
    Q_OBJECT

public:
    WebViewHost(WebViewFactory &factory, ErrorReporter &errors, QWidget *parent);

    // Makes the view now. Returns false, after reporting, when it cannot.
    bool createView();

    void navigate(const QString &address);

    WebView *view() const { return m_view; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    WebViewFactory &m_factory;
    ErrorReporter &m_errors;
    QPointer<WebView> m_view;
};
