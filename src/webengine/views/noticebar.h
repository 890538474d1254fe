// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <vector>

class WrappingLabel;

// The program's own lines across the top of one web view, over its page,
// such as that the page stopped responding. Each line has its name (its
// label's objectName) and its place, in the order the lines were added; any
// of them can show at once, one under the other, each whole, broken into
// lines at the view's width. The bar keeps every click, key, wheel turn and
// menu request on it to itself: none of them reaches the page or counts as
// the user's input there.
class NoticeBar : public QWidget
{
    Q_OBJECT

public:
    explicit NoticeBar(QWidget *view);

    // A line named name under those added before it, hidden until shown.
    void addLine(const QString &name);
    void showLine(const QString &name, const QString &text);
    void hideLine(const QString &name);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    WrappingLabel *line(const QString &name) const;
    // Spans the view's width, as tall as the lines shown need; hidden when
    // none shows.
    void fit();

    QWidget *const m_view;
    // In the order they stand, each hidden while it does not show.
    std::vector<WrappingLabel *> m_lines;
};
