// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>

class WrappingLabel;

// The program's own lines across the top of one web view, over its page:
// that the page stopped responding, and that a download the page started by
// itself was refused. Both can show at once, one under the other, each whole,
// broken into lines at the view's width. The bar keeps every click, key, wheel
// turn and menu request on it to itself: none of them reaches the page or
// counts as the user's input there.
class NoticeBar : public QWidget
{
    Q_OBJECT

public:
    // In the order they show, from the top.
    enum class Notice { Stuck, RefusedDownload };

    explicit NoticeBar(QWidget *view);

    void showNotice(Notice notice, const QString &text);
    void hideNotice(Notice notice);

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
    WrappingLabel *makeLine(const QString &name);
    WrappingLabel *line(Notice notice) const { return m_lines[static_cast<size_t>(notice)]; }
    // Spans the view's width, as tall as the lines shown need; hidden when
    // none shows.
    void fit();

    QWidget *const m_view;
    // One line for each notice, in the order of Notice, hidden while it
    // does not show.
    const std::array<WrappingLabel *, 2> m_lines;
};
