// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class Announcer;
class ErrorReporter;
class WebEngine;
class WebView;

// The place of an embedded web view in a window's layout; the view itself is
// made on first need, so that the window can be built before the engine has
// loaded. Screen readers know it as a panel, by its accessible name, and are
// told, without the focus moving, when a page it was sent to has come in or
// could not be loaded.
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
    void pageArrived(bool loaded, const QString &title);

    WebEngine &m_engine;
    ErrorReporter &m_errors;
    WebView *m_view = nullptr;
    // Made with the first message, after the view: a child made earlier
    // would come before the view in the focus chain and move it in the
    // tab order.
    Announcer *m_announcer = nullptr;
    // Whether the page asked for last is one to tell of: a blank one is not.
    bool m_telling = false;
};
