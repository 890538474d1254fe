// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

// Gives every widget of the class Widget the role Role in the accessibility
// tree, where a plain QWidget would be a filler whose name screen readers
// never speak. Calling it again, from any widget of the class, changes
// nothing: the factory is installed once in the program.
template <typename Widget, QAccessible::Role Role>
void useAccessibleRole()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString &className, QObject *object) -> QAccessibleInterface * {
                if (className == QLatin1String(Widget::staticMetaObject.className()) &&
                    object->isWidgetType())
                    return new QAccessibleWidget(static_cast<QWidget *>(object), Role);
                return nullptr;
            });
        return true;
    }();
    Q_UNUSED(installed);
}
