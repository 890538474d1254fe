// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

// Tells screen readers a short message, such as that a page has come in,
// without moving the focus and without showing anything on screen. On Qt 6.8
// and later it is an announcement of its parent's. Before that, Qt has no
// announcements: the message is the name of a notification of no size that
// comes into view inside the announcer, which screen readers speak as it
// shows (Orca does) and which stays readable until the next message.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &message);

private:
    QPointer<QWidget> m_notification;
};
