// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

// The catalogues of the user's language: Qt's own, for its widgets, dialogs
// and command-line texts and the web engine's, and the program's, which
// holds the web engine plugin's texts too. Qt loads none by itself.
namespace Translations {

// Installs the catalogues of the user's language into the application
// object, which owns them from then on; before any window or text is made.
// The messages locale (LC_ALL, LC_MESSAGES or LANG) C or POSIX keeps every
// text as written, as gettext does, whatever LANGUAGE says; a language
// without a catalogue keeps its texts as written too.
void install();

// A core application object holding the user's catalogues, for what the
// program prints before its own application object exists. It opens no
// display, and Qt takes the program's name in a usage line from it.
class CoreApplication
{
public:
    explicit CoreApplication(char *program);

private:
    int m_argc = 1;
    char *m_argv[2];
    QCoreApplication m_core;
};

} // namespace Translations
