// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

// Notes the user's clicks and key presses in a web view, in whichever of the
// engine's widgets inside it takes them, so that what the user asked for can
// be told from what a page does by itself.
class ViewInputWatch : public QObject
{
    Q_OBJECT

public:
    explicit ViewInputWatch(QWidget *view);

    // How long ago the user last clicked or pressed a key in the view, if
    // that was within the last moments and has not been taken since; -1
    // otherwise.
    qint64 msSinceRecentInput() const;
    // Marks the latest input as used.
    void take() { m_untaken = false; }

    // How long a click or a key press counts as the user's asking.
    static constexpr int recentMs = 2000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QObject *object);

    QElapsedTimer m_lastInput;
    bool m_untaken = false;
};
