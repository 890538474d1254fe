// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

// A straight horizontal line, one pixel wide, across the widget's width.
class LineShape : public QWidget
{
    Q_OBJECT

public:
    explicit LineShape(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
