// SPDX-License-Identifier: MIT
#include "screenreader.h"

#include <QtGlobal>

#if defined(QELHS_HAVE_ATSPI)
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#endif

namespace ScreenReader {

#if defined(QELHS_HAVE_ATSPI)

bool isRunning(const QDBusConnection &bus, int timeoutMs)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    ask << QStringLiteral("org.a11y.Status");
    // Where the accessibility bus is not running, the question would start
    // it (it is a service the session bus starts on demand).
    ask.setAutoStartService(false);
    const QDBusMessage answer = bus.call(ask, QDBus::Block, timeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    const auto status = qdbus_cast<QVariantMap>(answer.arguments().constFirst());
    // Qt's own test: either says that an assistive technology is listening.
    return status.value(QStringLiteral("ScreenReaderEnabled")).toBool() ||
           status.value(QStringLiteral("IsEnabled")).toBool();
}

#endif

bool isRunning(int timeoutMs)
{
#if defined(QELHS_HAVE_ATSPI)
    // Qt's switch for assistive technologies that set no status: it exposes
    // the controls then, and the pages go with them.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        return true;
    return isRunning(QDBusConnection::sessionBus(), timeoutMs);
#else
    // Elsewhere the engine follows the desktop's accessibility by itself.
    Q_UNUSED(timeoutMs);
    return false;
#endif
}

} // namespace ScreenReader
