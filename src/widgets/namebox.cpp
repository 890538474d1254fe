// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "namebox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

NameBox::NameBox(QWidget *parent)
    : QLineEdit(parent)
{
    // A name of any length, pasted or typed, goes whole into the lookup
    // address; the default would cut it at 32,767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

void NameBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void NameBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Q_EMIT characterTyped(enterKeyCode);
    else if (!event->text().isEmpty())
        Q_EMIT characterTyped(event->text().at(0).unicode());
    QLineEdit::keyPressEvent(event);
}
