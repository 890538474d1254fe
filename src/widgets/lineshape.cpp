// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "lineshape.h"

#include <QPainter>

// Paints a one-pixel line along the widget's top edge, in the palette's text colour until
// setColor() replaces it, and lets mouse events through.
LineShape::LineShape(QWidget *parent)
    : QWidget(parent)
    , m_color(palette().color(QPalette::WindowText))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, m_color);
}
