// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

class CaptionGroup;

// A push button of a fixed size whose caption always fits: where the caption's
// letters, as the style places them, would reach past the room inside the
// button's frame, in width or in height, they are centred in the room by
// their own extent, and drawn in that font made smaller in half-point steps
// until they fit there. The buttons of one CaptionGroup share the smallest
// such size. The button itself keeps its place, size and font.
//
// The caption is fitted when the button's font, style, size or screen
// changes, and when setCaption() sets it. QAbstractButton's setText() is not
// virtual and tells the button nothing, so a caption set through it is
// fitted when the button is next painted; until then captionFont() and
// captionShift() work their answer out afresh.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);
    ~CommandButton() override;

    // Sets the caption and fits it, with the captions of its group, at once.
    void setCaption(const QString &caption);

    // The font that the caption is drawn in.
    QFont captionFont() const;
    // How far the caption is moved from where the style places a label, to
    // centre its letters in the room where they would not fit as placed.
    QPointF captionShift() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class CaptionGroup;

    struct Placement
    {
        QFont font;
        QPointF shift;
    };

    QRect captionRoom() const;
    // The largest font, in half-point steps down from the button's own, whose
    // letters fit the room.
    QFont largestFittingFont() const;
    // Whether m_ownFont was worked out for the caption the button has now.
    bool isFitted() const { return text() == m_fittedText; }
    // m_ownFont, or where the caption has changed since, its font worked out
    // afresh.
    QFont ownFont() const;
    // Whether the placement kept is the one for the captions that the button
    // and its group have now.
    bool isPlaced() const;
    // The size to draw the caption at: its own, or its group's.
    QFont sizeToDraw() const;
    // The button's font at the size of sized, and the shift that centres the
    // caption by its letters where they would not fit as the style places
    // them.
    Placement placementAt(const QFont &sized) const;

    // Works out m_ownFont for the caption, then places it alone or with its
    // group.
    void fitCaption();
    // Draws the caption at the size of sized from now on.
    void placeCaption(const QFont &sized);

    // The caption that m_ownFont was worked out for.
    QString m_fittedText;
    // The largest font in which that caption alone fits.
    QFont m_ownFont;
    // Where the caption is drawn.
    Placement m_placed;
    // Cleared by the group as it goes.
    CaptionGroup *m_group = nullptr;
};
