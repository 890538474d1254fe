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
