// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWebEngineView;

// Shows the busy cursor while the pointer is over one web view and its page
// loads. The engine sets the page's cursor straight on the window, past any
// cursor of the view's widgets; only the application's override cursor
// stands above it, so that is what this sets, and takes back when the load
// ends, the pointer leaves, the view hides or goes.
class BusyCursor : public QObject
{
    Q_OBJECT

public:
    explicit BusyCursor(QWebEngineView *view);
    ~BusyCursor() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Idle, Loading, Shown };

    void setState(State state);

    QWebEngineView *const m_view;
    State m_state = State::Idle;
};
