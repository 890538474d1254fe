// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform.h"

#include <QPointer>

class frmUpdate;

// The update window's one instance for the whole program. The window itself
// exists only while it is open: closing it destroys it, and the next show
// builds and loads it afresh.
class UpdateWindowInstance
{
public:
    explicit UpdateWindowInstance(const Platform &platform);
    ~UpdateWindowInstance();

    UpdateWindowInstance(const UpdateWindowInstance &) = delete;
    UpdateWindowInstance &operator=(const UpdateWindowInstance &) = delete;

    // Loads and shows the window, or brings the open one to the front.
    void show();

    // The open window, or nullptr.
    frmUpdate *window() const;

private:
    const Platform m_platform;
    QPointer<frmUpdate> m_window;
};
