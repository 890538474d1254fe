// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPointF>
#include <QPushButton>

#include <optional>

// A push button of a fixed size that shows its caption in the font and at the
// place its CaptionRow gives it (see CaptionFit), and tells the row whenever
// that may have to change: its caption, font, style, layout direction, size
// or screen. The button itself keeps its place, size and font, and measures
// nothing.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

    // The caption goes through here, not through QAbstractButton::setText(),
    // which is not virtual and tells the row nothing.
    void setCaption(const QString &caption);

    // The room inside the frame where the style draws the caption.
    QRect captionRoom() const;
    // Draws the caption in font from now on, moved by shift from where the
    // style places a label.
    void showCaption(const QFont &font, const QPointF &shift);

Q_SIGNALS:
    // The caption's fit may no longer hold.
    void fitChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    using QPushButton::setText;

    // Until a row gives one, the button's own font.
    std::optional<QFont> m_captionFont;
    QPointF m_shift;
};
