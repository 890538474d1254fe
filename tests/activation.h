// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>

// Makes a window that is being shown the active one, as a click on it would,
// and waits until the window manager has given it the focus; false when it
// never did. On a loaded machine the window manager may get the request
// before it has mapped the window and drop it, so the request is made again
// each second until the window is active.
inline bool makeActive(QWidget *window, int timeoutMs = 20000)
{
    if (!QTest::qWaitForWindowExposed(window, timeoutMs))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    do {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 1000))
            return true;
    } while (!deadline.hasExpired());
    return false;
}
