// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QLocale>

// The catalogues of the user's language: the program's, which holds the web
// engine plugin's texts and those of Qt's texts that the program shows where
// Qt's own catalogue of the language lacks them, and Qt's own, for its
// widgets, dialogs and command-line texts and the web engine's. Qt loads
// none by itself.
namespace Translations {

// Installs the catalogues of the user's language into the application
// object, which owns them from then on; before any window or text is made.
// The messages locale is the first of LC_ALL, LC_MESSAGES and LANG that is
// set, as the C library reads it; C or POSIX there keeps every text as
// written, as gettext does, whatever LANGUAGE says. Otherwise the languages
// are LANGUAGE's list, then that locale's (Qt's QLocale::system()).
void install();

// Installs the catalogues of the first of locale's languages that the
// program has a catalogue for, in place of any installed before, and Qt's
// of that same language. A language that the program has no catalogue for
// keeps every text as written, Qt's too, so that no window mixes two
// languages. Returns the language installed ("de", "pt_BR"), or an empty
// string where every text stays as written.
QString install(const QLocale &locale);

// A name or word that a message quotes, in the quotation marks of the
// language of the catalogues installed (QLocale::quoteString()): „Ann“ in
// German, « Ann » in French; 'Ann', as written, where none is.
QString quoted(const QString &text);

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
