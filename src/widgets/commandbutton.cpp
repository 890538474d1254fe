// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "commandbutton.h"

#include "captiongroup.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

namespace {

// Below these a caption is not worth reading; it is cut off instead.
constexpr qreal smallestPointSize = 5.0;
constexpr int smallestPixelSize = 7;

// The pixels, in device pixels from the top left of room, that the caption's
// letters cover when drawn in font where the style draws a button's label
// (centred in room, which it is clipped to), drawn here without the clip.
// Drawn rather than reckoned from the font's metrics, as the glyphs land on
// whole pixels only once drawn.
QRect inkOf(const QString &caption, const QFont &font, const QWidget *button, const QRect &room)
{
    const int margin = 2 * QFontMetrics(font, button).height();
    const qreal ratio = button->devicePixelRatioF();
    const QSize logical = room.size() + QSize(2 * margin, 2 * margin);
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(margin, margin), room.size()),
                         Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip, caption);
    }
    const QRgb blank = QColor(Qt::white).rgb();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != blank)
                ink |= QRect(x, y, 1, 1);
        }
    }
    const int corner = int(std::floor(margin * ratio));
    return ink.translated(-corner, -corner);
}

// One step smaller, in the unit the font was given in; false when it is as
// small as it goes.
bool shrink(QFont &font)
{
    if (font.pointSizeF() > 0) {
        if (font.pointSizeF() - 0.5 < smallestPointSize)
            return false;
        font.setPointSizeF(font.pointSizeF() - 0.5);
        return true;
    }
    if (font.pixelSize() - 1 < smallestPixelSize)
        return false;
    font.setPixelSize(font.pixelSize() - 1);
    return true;
}

// font with the size of sized, in the unit that sized was given in.
QFont resized(QFont font, const QFont &sized)
{
    if (sized.pointSizeF() > 0)
        font.setPointSizeF(sized.pointSizeF());
    else
        font.setPixelSize(sized.pixelSize());
    return font;
}

} // namespace

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    fitCaption();
}

CommandButton::~CommandButton()
{
    if (m_group)
        m_group->forget(this);
}

void CommandButton::setCaption(const QString &caption)
{
    setText(caption);
    if (!isFitted())
        fitCaption();
}

QRect CommandButton::captionRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool CommandButton::event(QEvent *event)
{
    const bool handled = QPushButton::event(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        fitCaption();
        break;
    default:
        break;
    }
    return handled;
}

QFont CommandButton::largestFittingFont() const
{
    const QRect room = captionRoom();
    const QRect inside(QPoint(0, 0), room.size() * devicePixelRatioF());
    QFont font = this->font();
    // Where the style centres the font's line, a tall line or a descender can
    // put letters past the room that they would fit; then the caption is
    // centred by its letters instead, so that it shrinks only as far as its
    // letters need.
    QRect ink = inkOf(text(), font, this, room);
    while ((ink.width() > inside.width() || ink.height() > inside.height()) && shrink(font))
        ink = inkOf(text(), font, this, room);
    return font;
}

QFont CommandButton::ownFont() const
{
    return isFitted() ? m_ownFont : largestFittingFont();
}

bool CommandButton::isPlaced() const
{
    return m_group ? m_group->isFitted() : isFitted();
}

QFont CommandButton::sizeToDraw() const
{
    return m_group ? m_group->smallestOwnFont() : ownFont();
}

CommandButton::Placement CommandButton::placementAt(const QFont &sized) const
{
    const QFont font = resized(this->font(), sized);
    const QRect room = captionRoom();
    const qreal ratio = devicePixelRatioF();
    const QRect inside(QPoint(0, 0), room.size() * ratio);
    const QRect ink = inkOf(text(), font, this, room);
    QPoint shift;
    if (!ink.isEmpty() && !inside.contains(ink)) {
        // By whole pixels of the screen, so that the letters are drawn alike.
        shift = QPoint((inside.width() - ink.width()) / 2 - ink.x(),
                       (inside.height() - ink.height()) / 2 - ink.y());
    }
    return {font, QPointF(shift) / ratio};
}

QFont CommandButton::captionFont() const
{
    return isPlaced() ? m_placed.font : placementAt(sizeToDraw()).font;
}

QPointF CommandButton::captionShift() const
{
    return isPlaced() ? m_placed.shift : placementAt(sizeToDraw()).shift;
}

void CommandButton::fitCaption()
{
    m_fittedText = text();
    m_ownFont = largestFittingFont();
    if (m_group)
        m_group->captionFitted(this);
    else
        placeCaption(m_ownFont);
}

void CommandButton::placeCaption(const QFont &sized)
{
    const Placement placement = placementAt(sized);
    if (placement.font == m_placed.font && placement.shift == m_placed.shift)
        return;
    m_placed = placement;
    update();
}

void CommandButton::paintEvent(QPaintEvent *)
{
    // Only a caption set through setText() since the last fit is fitted
    // here, once, before it is drawn.
    if (!isPlaced()) {
        if (m_group)
            m_group->fitChangedCaptions();
        else
            fitCaption();
    }
    // As QPushButton paints itself, with the caption's font.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.setFont(m_placed.font);
    option.fontMetrics = QFontMetrics(m_placed.font, this);
    if (m_placed.shift.isNull()) {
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
    label.rect = style()
                     ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
                     .adjusted(-margin, -margin, margin, margin);
    painter.translate(m_placed.shift);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
}
