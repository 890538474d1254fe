// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "ownenvironment.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace OwnEnvironment {

namespace {

// Set before any thread of the program's runs, read afterwards.
QList<QByteArray> &setHere()
{
    static QList<QByteArray> names;
    return names;
}

} // namespace

void setDefault(const char *name, const QByteArray &value)
{
    if (qEnvironmentVariableIsSet(name))
        return;
    qputenv(name, value);
    setHere() << QByteArray(name);
}

QProcessEnvironment userEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QByteArray &name : std::as_const(setHere()))
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace OwnEnvironment
