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

// Whether the caption, drawn in font where the style draws a button's label
// (centred in room, which it is clipped to), shows whole: its letters, drawn
// without the clip, stay inside room. Drawn rather than reckoned from the
// font's metrics, as the glyphs land on whole pixels only once drawn.
bool fits(const QString &caption, const QFont &font, const QWidget *button, const QRect &room)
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
    const QRect inside(QPoint(int(std::floor(margin * ratio)), int(std::floor(margin * ratio))),
                       room.size() * ratio);
    const QRgb blank = QColor(Qt::white).rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != blank && !inside.contains(x, y))
                return false;
        }
    }
    return true;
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
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QString key = QStringLiteral("%1\n%2\n%3,%4 %5x%6 %7 %8")
                            .arg(text(), font().key())
                            .arg(room.x())
                            .arg(room.y())
                            .arg(room.width())
                            .arg(room.height())
                            .arg(devicePixelRatioF())
                            .arg(style()->name());
    if (key == m_fittedFor)
        return m_fitted;
    QFont font = this->font();
    while (!fits(text(), font, this, room) && shrink(font)) {
    }
    m_fittedFor = key;
    m_fitted = font;
    return font;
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
    painter.drawControl(QStyle::CE_PushButton, option);
}
