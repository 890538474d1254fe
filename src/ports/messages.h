// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Modal message boxes with one OK button.
class Messages
{
public:
    Messages() = default;
    Q_DISABLE_COPY_MOVE(Messages)
    virtual ~Messages() = default;

    // A plain message with no icon; returns once the user has dismissed it.
    // whileShown, if given, runs once the box is on screen.
    virtual void inform(const QString &text, const std::function<void()> &whileShown = {}) = 0;

    // A message about something that went wrong, with a warning icon.
    virtual void warn(QWidget *parent, const QString &text) = 0;
};
