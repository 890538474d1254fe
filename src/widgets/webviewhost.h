// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class ErrorReporter;
class WebEngine;
class WebView;

// The place of an embedded web view in a window's layout; the view itself is
// made on first need, so that the window can be built before the engine has
// loaded.
class WebViewHost : public QWidget
{
    Q_OBJECT

public:
    WebViewHost(WebEngine &engine, ErrorReporter &errors, QWidget *parent);

    // Makes the view now. Returns false, after reporting, when it cannot.
    bool createView();

    void navigate(const QString &address);

    // The view, or nullptr before it is made.
    QWidget *view() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    WebEngine &m_engine;
    ErrorReporter &m_errors;
    WebView *m_view = nullptr;
};
