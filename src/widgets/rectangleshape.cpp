// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "rectangleshape.h"

#include <QPainter>

// Paints the fill and then the border over it; the fill colour is stored, while the border's is
// read from the palette at each paint.
RectangleShape::RectangleShape(QWidget *parent)
    : QWidget(parent)
    , m_fill(palette().color(QPalette::Window))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::setFillColor(const QColor &color)
{
    m_fill = color;
    update();
}

QColor RectangleShape::borderColor() const
{
    return palette().color(QPalette::WindowText);
}

void RectangleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    painter.setPen(borderColor());
    // The outline adds a pixel right and below, so a 10 by 10 widget draws 9 by 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
