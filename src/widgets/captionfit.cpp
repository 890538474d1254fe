// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "captionfit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace CaptionFit {

namespace {

constexpr qreal smallestPointSize = 5.0;
constexpr int smallestPixelSize = 7;

// The flags the style draws a push button's label with.
constexpr int labelFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

// The caption as drawn: a mnemonic's '&' shows nothing, "&&" shows one.
QString shownText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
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

// One step larger, up to the size of limit; false when it is there.
bool grow(QFont &font, const QFont &limit)
{
    if (limit.pointSizeF() > 0) {
        if (font.pointSizeF() + 0.5 > limit.pointSizeF())
            return false;
        font.setPointSizeF(font.pointSizeF() + 0.5);
        return true;
    }
    if (font.pixelSize() + 1 > limit.pixelSize())
        return false;
    font.setPixelSize(font.pixelSize() + 1);
    return true;
}

// The room in device pixels.
QSize deviceRoom(const Caption &caption, qreal ratio)
{
    return caption.room * ratio;
}

// Whether the letters' outlines, as the font's metrics give them, fit the
// room.
bool outlinesFit(const QFont &font, const QList<Caption> &captions, qreal ratio)
{
    const QFontMetricsF metrics(font);
    return std::all_of(captions.cbegin(), captions.cend(), [&](const Caption &caption) {
        const QRectF outline = metrics.tightBoundingRect(shownText(caption.text));
        const QSize room = deviceRoom(caption, ratio);
        return outline.width() * ratio <= room.width() && outline.height() * ratio <= room.height();
    });
}

// The device pixels, from the top left of the room, that the caption's
// letters cover when drawn in font where the style draws a label (centred in
// the room), without the style's clip.
QRect inkOf(const Caption &caption, const QFont &font, qreal ratio)
{
    const int margin = 2 * int(std::ceil(QFontMetricsF(font).height()));
    const QSize logical = caption.room + QSize(2 * margin, 2 * margin);
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(margin, margin), caption.room), labelFlags | Qt::TextDontClip,
                         caption.text);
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

bool inkFits(const QRect &ink, const QSize &room)
{
    return ink.width() <= room.width() && ink.height() <= room.height();
}

// The inks of every caption at font, or an empty list where one does not
// fit its room.
QList<QRect> fittingInks(const QFont &font, const QList<Caption> &captions, qreal ratio)
{
    QList<QRect> inks;
    for (const Caption &caption : captions) {
        const QRect ink = inkOf(caption, font, ratio);
        if (!inkFits(ink, deviceRoom(caption, ratio)))
            return {};
        inks << ink;
    }
    return inks;
}

// By whole device pixels, so that the letters are drawn alike wherever the
// caption goes.
QPointF centring(const QRect &ink, const QSize &room, qreal ratio)
{
    if (ink.isEmpty() || QRect(QPoint(0, 0), room).contains(ink))
        return {};
    const QPoint shift((room.width() - ink.width()) / 2 - ink.x(),
                       (room.height() - ink.height()) / 2 - ink.y());
    return QPointF(shift) / ratio;
}

} // namespace

Fit fit(const QFont &font, const QList<Caption> &captions, qreal ratio)
{
    // The search runs on the font's metrics. The glyphs, once drawn, land on
    // whole device pixels, with hinting and antialiasing: their pixels can
    // keep inside a room that their outlines' box crosses by a fraction of a
    // pixel, or reach a pixel past it, which decides a caption that fills its
    // room to the pixel in width or in height (the French row "Voir | Comparer |
    // Voir" in DejaVu Serif fits at 10.5 points where the boxes say 10). So the size the
    // metrics pick is checked by drawing the captions at it and at the next
    // size up, and further sizes are drawn only while the pixels disagree.
    if (captions.isEmpty())
        return {font, {}};
    QFont sized = font;
    while (!outlinesFit(sized, captions, ratio) && shrink(sized)) {
    }
    QList<QRect> inks = fittingInks(sized, captions, ratio);
    if (inks.isEmpty()) {
        while (inks.isEmpty() && shrink(sized))
            inks = fittingInks(sized, captions, ratio);
    } else {
        QFont larger = sized;
        while (grow(larger, font)) {
            const QList<QRect> largerInks = fittingInks(larger, captions, ratio);
            if (largerInks.isEmpty())
                break;
            sized = larger;
            inks = largerInks;
        }
    }
    Fit result{sized, {}};
    for (qsizetype i = 0; i < captions.size(); ++i) {
        // Where even the smallest size does not fit, a caption is still
        // centred by its letters, and cut off alike on each side.
        const Caption &caption = captions.at(i);
        const QRect ink = inks.isEmpty() ? inkOf(caption, sized, ratio) : inks.at(i);
        result.shifts << centring(ink, deviceRoom(caption, ratio), ratio);
    }
    return result;
}

} // namespace CaptionFit
