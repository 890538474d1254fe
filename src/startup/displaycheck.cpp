// SPDX-License-Identifier: MIT
#include "displaycheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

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

// The context of this file's texts in the catalogues.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DisplayCheck)
};

// The value of Qt's option NAME (-name or --name), or a null string.
QString optionValue(int argc, char *argv[], const char *name)
{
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
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

// As the Wayland client library finds its compositor's socket.
bool canOpenWayland(const QString &display)
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QString path = display;
    if (!path.startsWith(QLatin1Char('/'))) {
        const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return false;
        path = runtimeDir + QLatin1Char('/') + path;
    }
    const QByteArray file = path.toLocal8Bit();
    sockaddr_un address{};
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

} // namespace

QString failure(int argc, char *argv[])
{
    QString platforms = optionValue(argc, argv, "platform");
    if (platforms.isNull())
        platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Left to itself, Qt picks the Wayland plugin only in a Wayland session.
    const bool chosenByQt = platforms.isEmpty();
    const bool waylandSession =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    bool x11 = chosenByQt;
    bool wayland = chosenByQt && waylandSession;
    // Otherwise Qt tries a list of plugins in turn; each may carry options
    // after a colon.
    for (const QString &entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString plugin = entry.section(QLatin1Char(':'), 0, 0);
        if (plugin == QLatin1String("xcb"))
            x11 = true;
        else if (plugin.startsWith(QLatin1String("wayland")))
            wayland = true;
        else
            return {}; // one that needs no display, or not one to check here
    }

    QString x11Display = optionValue(argc, argv, "display");
    if (x11Display.isNull())
        x11Display = qEnvironmentVariable("DISPLAY");
    QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (waylandDisplay.isEmpty())
        waylandDisplay = QStringLiteral("wayland-0");
    if ((x11 && !x11Display.isEmpty() && canOpenX11(x11Display)) ||
        (wayland && canOpenWayland(waylandDisplay)))
        return {};

    if (x11 && x11Display.isEmpty()) {
        if (wayland)
            return Texts::tr(
                       "No display to open: DISPLAY is not set, and the Wayland display %1 cannot "
                       "be opened.")
                .arg(waylandDisplay);
        return chosenByQt
                   ? Texts::tr("No display to open: DISPLAY and WAYLAND_DISPLAY are not set.")
                   : Texts::tr("No display to open: DISPLAY is not set.");
    }
    if (x11)
        return wayland ? Texts::tr("Cannot open the display %1, nor the Wayland display %2.")
                             .arg(x11Display, waylandDisplay)
                       : Texts::tr("Cannot open the display %1.").arg(x11Display);
    return Texts::tr("Cannot open the Wayland display %1.").arg(waylandDisplay);
}

#else

QString failure(int, char *[])
{
    return {};
}

#endif

} // namespace DisplayCheck
