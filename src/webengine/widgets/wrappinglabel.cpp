// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "wrappinglabel.h"

#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A line this many average characters long reads well.
constexpr int preferredLineChars = 60;

} // namespace

// The text is taken as plain because paintEvent() draws it as it stands: markup would show as
// typed.
WrappingLabel::WrappingLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingLabel::layOut(QTextLayout &layout, int width) const
{
    // QTextLayout starts a new line at U+2028, not at a line feed.
    return layOut(layout, QString(text()).replace(QLatin1Char('\n'), QChar::LineSeparator), width);
}

// Measuring and painting both come through here, so the height asked for is the height drawn.
int WrappingLabel::layOut(QTextLayout &layout, const QString &text, int width) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    layout.setText(text);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Margins wider than the label leave a negative width: 10 pixels less 8 on each side gives
        // -6, laid out as 1.
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    // Rounded up, as 33.2 cut to 33 would clip the last line.
    return int(std::ceil(height));
}

int WrappingLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    QTextLayout layout;
    return layOut(layout, width - margins.left() - margins.right()) + margins.top() +
           margins.bottom();
}

// Laid out at the greatest width a widget can have, so that a long sample does not wrap and add
// lines.
int WrappingLabel::heightOfLines(int count, const QString &sample) const
{
    const QMargins margins = contentsMargins();
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << sample;
    QTextLayout layout;
    return layOut(layout, lines.join(QChar::LineSeparator), QWIDGETSIZE_MAX) + margins.top() +
           margins.bottom();
}

QSize WrappingLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // The spare pixel keeps rounding from wrapping a text that just fits. With average characters
    // of 7 pixels, a text of 200 asks for 201, and one of 900 for 420 and wraps.
    const int natural = fontMetrics().horizontalAdvance(text()) + 1;
    const int width = std::min(natural, fontMetrics().averageCharWidth() * preferredLineChars) +
                      margins.left() + margins.right();
    return QSize(width, heightForWidth(width));
}

QSize WrappingLabel::minimumSizeHint() const
{
    // Any width will do: the text breaks to fit it.
    const int width = fontMetrics().averageCharWidth() * 8;
    return QSize(width, heightForWidth(width));
}

// Takes the place of QLabel's own painting. The layout is made anew each time, so it follows the
// current text, font and width.
void WrappingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    QTextLayout layout;
    layOut(layout, area.width());
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}
