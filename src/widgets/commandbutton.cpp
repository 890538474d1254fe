// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "commandbutton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
}

void CommandButton::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    Q_EMIT fitChanged();
}

QRect CommandButton::captionRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void CommandButton::showCaption(const QFont &font, const QPointF &shift)
{
    if (m_captionFont == font && m_shift == shift)
        return;
    m_captionFont = font;
    m_shift = shift;
    update();
}

bool CommandButton::event(QEvent *event)
{
    const bool handled = QPushButton::event(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    // A catalogue read right to left turns the layout with it.
    case QEvent::LayoutDirectionChange:
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        Q_EMIT fitChanged();
        break;
    default:
        break;
    }
    return handled;
}

void CommandButton::paintEvent(QPaintEvent *)
{
    // As QPushButton paints itself, with the caption's font.
    const QFont font = m_captionFont.value_or(this->font());
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.setFont(font);
    option.fontMetrics = QFontMetrics(font, this);
    if (m_shift.isNull()) {
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    // The frame as the style draws it, and the caption moved onto the room by
    // its letters: the label's rect grown alike all round keeps its centre,
    // and lets nothing of the letters be clipped.
    QStyleOptionButton frame = option;
    frame.text.clear();
    painter.drawControl(QStyle::CE_PushButton, frame);
    const int margin = 2 * option.fontMetrics.height();
    QStyleOptionButton label = option;
    label.rect = captionRoom().adjusted(-margin, -margin, margin, margin);
    painter.translate(m_shift);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
}
