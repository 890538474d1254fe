// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "busycursor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWebEngineView>

// Turns one view's load signals and pointer events into an override cursor. Both go through
// setState(), where alone the application's cursor is pushed or popped.
BusyCursor::BusyCursor(QWebEngineView *view)
    : QObject(view)
    , m_view(view)
{
    view->installEventFilter(this);
    connect(view, &QWebEngineView::loadStarted, this,
            [this] { setState(m_view->underMouse() ? State::Shown : State::Loading); });
    connect(view, &QWebEngineView::loadFinished, this, [this] { setState(State::Idle); });
}

BusyCursor::~BusyCursor()
{
    // A view that goes in the middle of a load would otherwise leave its cursor on the
    // application's stack.
    setState(State::Idle);
}

bool BusyCursor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && m_state != State::Idle) {
        switch (event->type()) {
        case QEvent::Enter:
            setState(State::Shown);
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            // The load still runs, so a later Enter shows the cursor again.
            setState(State::Loading);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void BusyCursor::setState(State state)
{
    const bool wasShown = m_state == State::Shown;
    m_state = state;
    const bool shown = m_state == State::Shown;
    // Override cursors stack, so each push needs one pop: Loading to Idle does neither, Shown to
    // Idle pops once.
    if (shown == wasShown)
        return;
    if (shown)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
