// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "translations.h"

#include <QByteArray>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

namespace {

// The locale that says which language messages are in, as the C library
// reads it; Qt would take LANGUAGE's list even under C.
bool asWritten()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return false;
}

void load(const QLocale &locale, const QString &catalogue, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, catalogue, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void install()
{
    if (asWritten())
        return;
    const QLocale locale = QLocale::system();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    load(locale, QStringLiteral("qtbase"), qtFolder);
    load(locale, QStringLiteral("qtwebengine"), qtFolder);
    // Built into the program; the last installed is asked first.
    load(locale, QStringLiteral("qel-hs"), QStringLiteral(":/translations"));
}

CoreApplication::CoreApplication(char *program)
    : m_argv{program, nullptr}
    , m_core(m_argc, m_argv)
{
    install();
}

} // namespace Translations
