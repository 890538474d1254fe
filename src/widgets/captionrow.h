// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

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
// buttons only show what they are given.
class CaptionRow : public QObject
{
    Q_OBJECT

public:
    CaptionRow(std::initializer_list<CommandButton *> buttons, QObject *parent);

private:
    void fit();

    QList<CommandButton *> m_buttons;
};
