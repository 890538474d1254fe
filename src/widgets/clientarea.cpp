// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "clientarea.h"

#include <QPaintEvent>
#include <QPainter>

ClientArea::ClientArea(QWidget *parent)
    : QWidget(parent)
    , m_background(palette().color(QPalette::Window))
{
    // The paint event covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void ClientArea::paintEvent(QPaintEvent *event)
{
    // The event's rectangle bounds the area due for repainting, so filling it alone leaves no such
    // pixel unpainted, as an opaque widget must not.
    QPainter(this).fillRect(event->rect(), m_background);
}
