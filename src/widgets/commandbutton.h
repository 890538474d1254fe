// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A push button of a fixed size whose caption always fits: where the caption's
// letters, as the style places them, would reach past the room inside the
// button's frame, in width or in height, they are centred in the room by
// their own extent, and drawn in that font made smaller in half-point steps
// until they fit there. Buttons of the same height in one window share the
// smallest such font. The button itself keeps its place, size and font.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

    // The font that the caption is drawn in.
    QFont captionFont() const;
    // How far the caption is moved from where the style places a label, to
    // centre its letters in the room where they would not fit as placed.
    QPointF captionShift() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionRoom() const;
    // The largest font, in half-point steps down from the button's own, whose
    // letters fit the room.
    QFont ownCaptionFont() const;
    // This button and the others of its window whose captions share a font.
    QList<CommandButton *> peers() const;
    void fit() const;

    // The last answers of ownCaptionFont() and of fit(), and what they were
    // worked out for, as every repaint asks again.
    mutable QString m_ownFor;
    mutable QFont m_own;
    mutable QString m_fittedFor;
    mutable QFont m_fitted;
    mutable QPointF m_shift;
};
