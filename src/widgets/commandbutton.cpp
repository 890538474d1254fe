// SPDX-License-Identifier: MIT
#include "commandbutton.h"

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

} // namespace

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
}

QFont CommandButton::captionFont() const
{
    fit();
    return m_fitted;
}

QPointF CommandButton::captionShift() const
{
    fit();
    return m_shift;
}

QRect CommandButton::captionRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QFont CommandButton::ownCaptionFont() const
{
    const QRect room = captionRoom();
    const QString key = QStringLiteral("%1\n%2\n%3,%4 %5x%6 %7 %8")
                            .arg(text(), font().key())
                            .arg(room.x())
                            .arg(room.y())
                            .arg(room.width())
                            .arg(room.height())
                            .arg(devicePixelRatioF())
                            .arg(style()->name());
    if (key == m_ownFor)
        return m_own;
    const QRect inside(QPoint(0, 0), room.size() * devicePixelRatioF());
    QFont font = this->font();
    // Where the style centres the font's line, a tall line or a descender can
    // put letters past the room that they would fit; then the caption is
    // centred by its letters instead, so that it shrinks only as far as its
    // letters need.
    QRect ink = inkOf(text(), font, this, room);
    while ((ink.width() > inside.width() || ink.height() > inside.height()) && shrink(font))
        ink = inkOf(text(), font, this, room);
    const bool changed = !m_ownFor.isEmpty() && !(font == m_own);
    m_ownFor = key;
    m_own = font;
    // The buttons that share this one's font are drawn again in the new one.
    if (changed) {
        for (CommandButton *peer : peers()) {
            if (peer != this)
                peer->update();
        }
    }
    return font;
}

QList<CommandButton *> CommandButton::peers() const
{
    QList<CommandButton *> same;
    const QList<CommandButton *> all = window()->findChildren<CommandButton *>();
    for (CommandButton *button : all) {
        if (button->window() == window() && button->height() == height() &&
            button->font() == font())
            same << button;
    }
    return same;
}

void CommandButton::fit() const
{
    // Buttons of one height in one window read as a row of alike controls, so
    // all their captions are drawn in the smallest font that any of them needs.
    QFont font = ownCaptionFont();
    for (const CommandButton *peer : peers()) {
        const QFont needed = peer->ownCaptionFont();
        if (needed.pointSizeF() > 0 ? needed.pointSizeF() < font.pointSizeF()
                                    : needed.pixelSize() < font.pixelSize())
            font = needed;
    }
    const QRect room = captionRoom();
    const QString key = font.key() + QLatin1Char('\n') + m_ownFor;
    if (key == m_fittedFor)
        return;
    const qreal ratio = devicePixelRatioF();
    const QRect inside(QPoint(0, 0), room.size() * ratio);
    const QRect ink = inkOf(text(), font, this, room);
    QPoint shift;
    if (!ink.isEmpty() && !inside.contains(ink)) {
        // By whole pixels of the screen, so that the letters are drawn alike.
        shift = QPoint((inside.width() - ink.width()) / 2 - ink.x(),
                       (inside.height() - ink.height()) / 2 - ink.y());
    }
    m_fittedFor = key;
    m_fitted = font;
    m_shift = QPointF(shift) / ratio;
}

void CommandButton::paintEvent(QPaintEvent *)
{
    // As QPushButton paints itself, with the caption's font.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont font = captionFont();
    painter.setFont(font);
    option.fontMetrics = QFontMetrics(font, this);
    const QPointF shift = captionShift();
    if (shift.isNull()) {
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
    painter.translate(shift);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
}
