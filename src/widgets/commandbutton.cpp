// SPDX-License-Identifier: MIT
#include "commandbutton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Below these a caption is not worth reading; it is cut off instead.
constexpr qreal smallestPointSize = 5.0;
constexpr int smallestPixelSize = 7;

bool fits(const QString &caption, const QFont &font, const QWidget *button, int room)
{
    return QFontMetrics(font, button).horizontalAdvance(caption) <= room;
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

int CommandButton::captionRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
}

QFont CommandButton::captionFont() const
{
    const int room = captionRoom();
    QFont font = this->font();
    while (!fits(text(), font, this, room) && shrink(font)) {
    }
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
