// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace WindowHints {

// Asks the window manager to give the window no taskbar button and no place
// in the pager. Call it before the window is first shown. Where the window
// system has no such request (outside X11), a tool window gets no taskbar
// button from its type alone.
void keepOffTaskbar(QWidget *window);

} // namespace WindowHints
