// SPDX-License-Identifier: MIT
#include "viewinputwatch.h"

#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

ViewInputWatch::ViewInputWatch(QWidget *view)
    : QObject(view)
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
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->isAutoRepeat())
            break;
        Q_FALLTHROUGH();
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        Q_EMIT inputReceived();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
