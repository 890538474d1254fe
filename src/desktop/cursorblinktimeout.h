// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

// Stops the text cursor blinking once keyboard and mouse have been left alone
// for a while, so that an idle program draws nothing (see
// docs/design/start-and-end.md, "Idle").
class CursorBlinkTimeout : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultTimeout{10'000};

    explicit CursorBlinkTimeout(std::chrono::milliseconds timeout = defaultTimeout);
    ~CursorBlinkTimeout() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rest();
    void wake();

    QTimer m_idle;
    int m_flashTime = 0;
    bool m_resting = false;
};
