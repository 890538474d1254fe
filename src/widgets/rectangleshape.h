// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel border.
class RectangleShape : public QWidget
{
    Q_OBJECT

public:
    explicit RectangleShape(QWidget *parent = nullptr);

    void setFillColor(const QColor &color);
    QColor fillColor() const { return m_fill; }
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};
