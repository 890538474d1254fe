// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointF>

class QPoint;
class QWidget;

// Tells of the user's clicks and key presses in one web view, in whichever
// of the engine's widgets inside it takes them, so that what the user asked
// for can be told from what a page does by itself. Input on the program's
// own notices over the page (NoticeBar) is not the page's, and not told.
class ViewInputWatch : public QObject
{
    Q_OBJECT

public:
    explicit ViewInputWatch(QWidget *view);

Q_SIGNALS:
    // The user pressed a mouse button or touched the view at at, in the
    // view's own coordinates.
    void pressed(const QPoint &at);
    // The user pressed key (not a repeat) in the view.
    void keyPressed(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QObject *object);
    // A press at at in watched, told unless it was on the notice bar.
    void pressedAt(QObject *watched, QPointF at);

    QWidget *const m_view;
};
