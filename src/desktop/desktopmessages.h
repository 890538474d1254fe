// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "messages.h"

// Message boxes of the desktop's own style, each with the program's title.
class DesktopMessages final : public Messages
{
public:
    explicit DesktopMessages(const QString &title);

    void inform(const QString &text, const std::function<void()> &whileShown = {}) override;
    void warn(QWidget *parent, const QString &text) override;

private:
    QString m_title;
};
