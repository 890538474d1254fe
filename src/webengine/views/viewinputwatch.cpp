// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "viewinputwatch.h"

#include "views/noticebar.h"

#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

namespace {

// The program's own notices over the page are no part of it.
bool onNoticeBar(QObject *object)
{
    for (; object; object = object->parent()) {
        if (qobject_cast<NoticeBar *>(object))
            return true;
    }
    return false;
}

} // namespace

ViewInputWatch::ViewInputWatch(QWidget *view)
    : QObject(view)
    , m_view(view)
{
    watch(view);
}

void ViewInputWatch::watch(QObject *object)
{
    object->installEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            watch(child);
    }
}

bool ViewInputWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded: {
        // The engine puts its widget for the page in when the page first
        // shows, and anew after its renderer has gone.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watch(child);
        break;
    }
    // Input on a notice stays there (NoticeBar takes it), so it does not
    // come on to the view either.
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat() && !onNoticeBar(watched))
            Q_EMIT keyPressed(key->key());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pressedAt(watched, static_cast<QMouseEvent *>(event)->position());
        break;
    case QEvent::TouchBegin:
        pressedAt(watched, static_cast<QTouchEvent *>(event)->points().value(0).position());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ViewInputWatch::pressedAt(QObject *watched, QPointF at)
{
    if (!onNoticeBar(watched) && watched->isWidgetType())
        Q_EMIT pressed(static_cast<QWidget *>(watched)->mapTo(m_view, at.toPoint()));
}
