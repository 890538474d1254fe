// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "captionfit.h"

#include <QFont>
#include <QList>
#include <QObject>

#include <initializer_list>

class CommandButton;

// Command buttons side by side, of one height, whose captions are drawn in
// one size: the largest at which every caption of the row fits its button
// (CaptionFit), so that no caption stands out from its neighbours. The row
// fits its captions afresh whenever one of its buttons tells it that its
// caption, font, style, layout direction, size or screen has changed, at
// once, so that no paint shows a caption in a font it no longer fits; the
// buttons only show what they are given. A change that leaves the captions,
// their rooms, the font and the pixel ratio as the last fit found them (a
// resize to the same size, a style change that moves no room) fits nothing.
class CaptionRow : public QObject
{
    Q_OBJECT

public:
    CaptionRow(std::initializer_list<CommandButton *> buttons, QObject *parent);

private:
    void fit();

    // What a fit is worked out from; the last fit's, to skip one that would
    // find the same.
    struct Inputs
    {
        QList<CaptionFit::Caption> captions;
        QFont font;
        qreal ratio = 0;

        bool operator==(const Inputs &other) const;
    };

    QList<CommandButton *> m_buttons;
    Inputs m_fitted;
};
