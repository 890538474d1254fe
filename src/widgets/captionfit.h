// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

// The one rule for the captions of a row of command buttons: every caption
// in one size, the largest, in half-point steps down from the buttons' font,
// at which the letters of every caption fit the room inside its button's
// frame, in width and in height.
namespace CaptionFit {

// A caption and the room where the style draws it (SE_PushButtonContents).
struct Caption
{
    QString text;
    QSize room;
};

struct Fit
{
    // font, at the size the captions are drawn at.
    QFont font;
    // For each caption, in order: how far it is moved from where the style
    // places a label to centre its letters in the room, where as placed
    // they would reach past it; null where they fit as placed.
    QList<QPointF> shifts;
};

// The fit of captions at font, drawn at a device pixel ratio of ratio. Below
// five points (seven pixels for a font sized in pixels) a caption is not
// worth reading: there it is cut off instead.
Fit fit(const QFont &font, const QList<Caption> &captions, qreal ratio);

} // namespace CaptionFit
