// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class QTextLayout;

// A label whose plain text breaks at words, and inside a word too long for
// its width (a long file name or folder), so that it shows whole at any
// width it is given instead of widening its window.
class WrappingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappingLabel(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height of so many lines of the sample text, with the label's
    // margins: the lines of a script may need a font taller than the label's.
    int heightOfLines(int count, const QString &sample) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out in lines of at most width pixels; returns the height.
    int layOut(QTextLayout &layout, int width) const;
    int layOut(QTextLayout &layout, const QString &text, int width) const;
};
