// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "updatewindowinstance.h"

#include "frmupdate.h"

UpdateWindowInstance::UpdateWindowInstance(const Platform &platform)
    : m_platform(platform)
{
}

UpdateWindowInstance::~UpdateWindowInstance()
{
    delete m_window.data();
}

void UpdateWindowInstance::show()
{
    if (!m_window) {
        m_window = new frmUpdate(m_platform);
        m_window->Form_Load();
    }
    // An open window comes back from the taskbar-less minimised state too.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

frmUpdate *UpdateWindowInstance::window() const
{
    return m_window;
}
