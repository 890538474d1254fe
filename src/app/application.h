// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

struct Platform;

namespace Application {

// Name, version and desktop identity of the application object.
void setIdentity();

// Builds the lookup window, runs its start-up and then the event loop until
// the program ends. Returns the exit status.
int run(const Platform &platform);

} // namespace Application
