// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <optional>

// Without a display to open, Qt's window system plugins fail, and Qt then
// aborts with a message about reinstalling the program and may leave a core
// file. The program looks first, before the application object exists, and
// ends in a sentence of its own.
namespace DisplayCheck {

// A display that a window system plugin will try to open.
struct Attempt
{
    enum Plugin { X11, Wayland } plugin;
    // Empty where the variable that names it is not set.
    QString display;
};

// Nothing when a display can be opened by the window system plugin that Qt
// will use (the X11 or the Wayland one), or when another plugin is chosen;
// otherwise every display Qt would try, none of which can be opened.
std::optional<QList<Attempt>> failure(int argc, char *argv[]);

// One sentence, in the language of the catalogues loaded now, with what
// became of each display tried: the display that cannot be opened, or the
// variable that names none.
QString sentence(const QList<Attempt> &attempts);

} // namespace DisplayCheck
