// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"

// A clock that stands still until the test moves it on.
class FakeClock : public Clock
{
public:
    qint64 nowMs() const override { return m_now; }
    void advance(qint64 ms) { m_now += ms; }

private:
    // Far from zero, as the steady clock is.
    qint64 m_now = 1000000;
};
