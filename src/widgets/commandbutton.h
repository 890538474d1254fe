// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A push button of a fixed size whose caption always fits: where the caption's
// letters, as the style places them, would reach past the room inside the
// button's frame, in width or in height, it is drawn in that font made smaller
// in half-point steps until they fit. The button itself keeps its place, size
// and font.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

    // The font that the caption is drawn in.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The last answer of captionFont() and what it was worked out for, as
    // every repaint asks again.
    mutable QString m_fittedFor;
    mutable QFont m_fitted;
};
