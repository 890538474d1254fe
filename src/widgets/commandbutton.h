// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A push button of a fixed size whose caption always fits: where the caption
// is wider than the button at the button's font, it is drawn in that font
// made smaller in half-point steps until it fits. The button itself keeps its
// place, size and font.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

    // The font that the caption is drawn in.
    QFont captionFont() const;

    // The width that the caption has inside the button's frame.
    int captionRoom() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
