// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The web engine's own command line, read as the engine reads it.
namespace EngineFlags {

// The environment variable whose words are the engine's flags.
inline constexpr char variable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

// Whether the engine will start with its sandbox off: QTWEBENGINE_DISABLE_SANDBOX
// set (merely set is enough, as the engine reads it), or --no-sandbox among
// its flags.
bool sandboxOff(const QStringList &programArguments);

} // namespace EngineFlags
