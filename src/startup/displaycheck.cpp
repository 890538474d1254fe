// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "displaycheck.h"

#include <QCoreApplication>
#include <QList>
#include <QtGlobal>

#include <utility>

#if defined(QELHS_HAVE_XCB)
#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace DisplayCheck {

#if defined(QELHS_HAVE_XCB)

namespace {

// The value of Qt's option NAME (-name or --name), or a null string.
QString optionValue(int argc, char *argv[], const char *name)
{
    // Stopping one short of the end keeps argv[i + 1] a real argument, so an option without a
    // value counts as not given. "--display" loses one dash and is then compared like "-display".
    for (int i = 1; i + 1 < argc; ++i) {
        const char *argument = argv[i];
        if (argument[0] == '-' && argument[1] == '-')
            ++argument;
        if (argument[0] == '-' && std::strcmp(argument + 1, name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

bool canOpenX11(const QString &display)
{
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t *connection =
        xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    // xcb_connect() returns a connection object even when it fails, so the error has to be asked
    // for, and the object is released in either case.
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

// As the Wayland client library finds its compositor's socket.
bool canOpenWayland(const QString &display)
{
    // This variable hands over a socket that is already connected, so there is no path to try.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QString path = display;
    if (!path.startsWith(QLatin1Char('/'))) {
        const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // A bare name is relative to the runtime directory: "wayland-0" with /run/user/1000
        // becomes /run/user/1000/wayland-0. Without that directory there is nowhere to look.
        if (runtimeDir.isEmpty())
            return false;
        path = runtimeDir + QLatin1Char('/') + path;
    }
    const QByteArray file = path.toLocal8Bit();
    sockaddr_un address{};
    // An equal size is refused too, since the path needs a terminating zero after it; the zeroed
    // address supplies that byte.
    if (file.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, file.constData(), static_cast<size_t>(file.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool opened =
        ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return opened;
}

bool canOpen(const Attempt &attempt)
{
    if (attempt.display.isEmpty())
        return false;
    return attempt.plugin == Attempt::X11 ? canOpenX11(attempt.display)
                                          : canOpenWayland(attempt.display);
}

} // namespace

std::optional<QList<Attempt>> failure(int argc, char *argv[])
{
    QString x11Display = optionValue(argc, argv, "display");
    // Null means that the option was not given. An option given with an empty value is empty but
    // not null, so it still overrides the variable; the same holds for the platform below.
    if (x11Display.isNull())
        x11Display = qEnvironmentVariable("DISPLAY");
    const bool waylandSession =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    // The Wayland client library falls back to this name when the variable is not set, as may
    // happen where only XDG_SESSION_TYPE tells of the session.
    if (waylandDisplay.isEmpty())
        waylandDisplay = QStringLiteral("wayland-0");

    QString platforms = optionValue(argc, argv, "platform");
    if (platforms.isNull())
        platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    QList<Attempt> attempts;
    if (platforms.isEmpty()) {
        // Left to itself, Qt tries the Wayland plugin only in a Wayland
        // session; outside one, the message says what would have made it.
        attempts << Attempt{Attempt::X11, x11Display}
                 << Attempt{Attempt::Wayland, waylandSession ? waylandDisplay : QString()};
    }
    // Otherwise Qt tries a list of plugins in turn; each may carry options
    // after a colon.
    for (const QString &entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "xcb:option" gives "xcb", and the prefix test below also takes names such as
        // "wayland-egl". For "wayland;xcb" both displays are listed, in that order. For
        // "xcb;offscreen" the second entry ends the check with nothing to report, before any
        // display has been tried.
        const QString plugin = entry.section(QLatin1Char(':'), 0, 0);
        if (plugin == QLatin1String("xcb"))
            attempts << Attempt{Attempt::X11, x11Display};
        else if (plugin.startsWith(QLatin1String("wayland")))
            attempts << Attempt{Attempt::Wayland, waylandDisplay};
        else
            return std::nullopt; // one that needs no display, or not one to check here
    }

    // One display that opens is enough, whatever became of those before it. The list goes back to
    // the caller only after each attempt in it has failed, and sentence() turns it into the
    // message.
    for (const Attempt &attempt : std::as_const(attempts)) {
        if (canOpen(attempt))
            return std::nullopt;
    }
    return attempts;
}

#else

// Built without XCB, the program checks nothing and reports no failure, so starting goes on and Qt
// finds out for itself.
std::optional<QList<Attempt>> failure(int, char *[])
{
    return std::nullopt;
}

#endif

namespace {

// The context of this file's texts in the catalogues.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DisplayCheck)
};

QString described(const Attempt &attempt)
{
    if (attempt.plugin == Attempt::X11) {
        // An empty display is one that no variable named, so the text blames the variable;
        // otherwise it names the display that was tried.
        return attempt.display.isEmpty()
                   ? Texts::tr("DISPLAY is not set")
                   : Texts::tr("the display %1 cannot be opened").arg(attempt.display);
    }
    return attempt.display.isEmpty()
               ? Texts::tr("WAYLAND_DISPLAY is not set")
               : Texts::tr("the Wayland display %1 cannot be opened").arg(attempt.display);
}

} // namespace

QString sentence(const QList<Attempt> &attempts)
{
    QString reasons;
    for (const Attempt &attempt : attempts) {
        // Each further reason is joined to the text so far: two unset variables give "DISPLAY is
        // not set, and WAYLAND_DISPLAY is not set". Both parts go into one arg() call, so that a
        // "%2" inside a display's name is not taken for the placeholder.
        reasons = reasons.isEmpty() ? described(attempt)
                                    : Texts::tr("%1, and %2").arg(reasons, described(attempt));
    }
    return Texts::tr("No display to open: %1.").arg(reasons);
}

} // namespace DisplayCheck
