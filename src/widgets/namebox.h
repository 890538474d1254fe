// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// A single-line text box that reports clicks and, before it handles a key,
// the first UTF-16 code unit of the text the key types.
class NameBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit NameBox(QWidget *parent = nullptr);

    // The code unit that characterTyped() gives for Enter and Return.
    static constexpr char16_t enterKeyCode = 13;

Q_SIGNALS:
    void clicked();

    // codeUnit is the first UTF-16 code unit of the key's text (enterKeyCode
    // for Enter), so a character outside the BMP gives its high surrogate.
    void characterTyped(char16_t codeUnit);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
