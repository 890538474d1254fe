// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "cursorblinktimeout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

// Lets one single-shot timer decide when the cursor rests: the event filter, set on the whole
// application, starts it afresh at each listed input event. When it runs out, rest() saves the
// flash time and sets it to 0, and wake() puts it back. The application object must exist first.
CursorBlinkTimeout::CursorBlinkTimeout(std::chrono::milliseconds timeout)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(timeout);
    connect(&m_idle, &QTimer::timeout, this, &CursorBlinkTimeout::rest);
    QCoreApplication::instance()->installEventFilter(this);
    m_idle.start();
}

CursorBlinkTimeout::~CursorBlinkTimeout()
{
    wake();
}

bool CursorBlinkTimeout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::WindowActivate:
        wake();
        // With the default 10 s, a key pressed at 9 s moves the rest to 19 s.
        m_idle.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CursorBlinkTimeout::rest()
{
    // Saving twice would store the 0 set below, and wake() could no longer bring the blinking
    // back.
    if (m_resting)
        return;
    QStyleHints *hints = QGuiApplication::styleHints();
    m_flashTime = hints->cursorFlashTime();
    m_resting = true;
    // Text fields follow the flash time as it changes; none means steady.
    hints->setCursorFlashTime(0);
}

void CursorBlinkTimeout::wake()
{
    if (!m_resting)
        return;
    m_resting = false;
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}
