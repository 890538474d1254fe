#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

// Stops the text cursor blinking once the keyboard and mouse have been left
// alone for a while, as desktop toolkits do, so that a program nobody uses
// does no drawing at all. The cursor then stays drawn; a key press, a click or
// coming back to a window starts the blinking again. The flash time the
// platform set is restored when this object goes.
class CursorBlinkTimeout : public QObject
{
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
