// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "accessiblerole.h"
#endif

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// One message, as screen readers see it: a notification, named by the
// message. Each message is one of its own, as a screen reader may pass over
// an object that it has seen come into view before.
class Notification : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
#endif

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    useAccessibleRole<Notification, QAccessible::Notification>();
    // The notifications inside come into view only where it is in view.
    show();
#else
    hide();
#endif
}

void Announcer::announce(const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(parentWidget(), message);
    QAccessible::updateAccessibility(&event);
#else
    // Screen readers speak a notification as it comes into view. The last
    // one stays, to be read again where it is.
    delete m_notification;
    m_notification = new Notification(this);
    m_notification->setObjectName(QStringLiteral("announcement"));
    m_notification->setAccessibleName(message);
    m_notification->setFixedSize(0, 0);
    m_notification->show();
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "announcer.moc"
#endif
