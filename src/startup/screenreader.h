// SPDX-License-Identifier: MIT
#pragma once

class QDBusConnection;

// Whether an assistive technology such as a screen reader is running, as
// the AT-SPI desktops announce it: on the session bus, the accessibility
// bus's status says so (Orca sets it as it starts). Qt exposes the
// program's controls on the same condition.
namespace ScreenReader {

// How long the program waits for the status at start-up. The accessibility
// bus answers from memory; one that hangs costs the start no more than this.
constexpr int statusTimeoutMs = 500;

// Asks the session bus, once the application object exists. A bus that is
// not there, or a status service that is not running, mean none: the
// service is not started for the question.
bool isRunning(int timeoutMs = statusTimeoutMs);

#if defined(QELHS_HAVE_ATSPI)
// The same, on the bus given.
bool isRunning(const QDBusConnection &bus, int timeoutMs);
#endif

} // namespace ScreenReader
