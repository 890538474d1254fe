// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// A single-line text box that reports clicks and the character code of each
// character key before it handles the key.
class NameBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit NameBox(QWidget *parent = nullptr);

    // The character code that keyPressed() gives for Enter and Return.
    static constexpr quint16 enterKeyCode = 13;

Q_SIGNALS:
    void clicked();

    // keyAscii is the key's 16-bit character code (enterKeyCode for Enter).
    void keyPressed(quint16 keyAscii);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
