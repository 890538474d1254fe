// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "translations.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace Translations {

namespace {

constexpr QLatin1String ownFolder(":/translations");
constexpr QLatin1String ownName("qel-hs");

// The messages locale as the C library reads it: the first of these that
// is set, whatever comes after it.
bool asWritten()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return false;
}

// The language of one of the program's catalogues, from its file name:
// "pt_BR" for qel-hs_pt_BR.qm; empty for any other file.
QString languageOf(const QString &file)
{
    const QString name = QFileInfo(file).completeBaseName();
    const QString prefix = QString(ownName) + QLatin1Char('_');
    return QFileInfo(file).suffix() == QLatin1String("qm") && name.startsWith(prefix)
               ? name.mid(prefix.size())
               : QString();
}

// The catalogues installed last, which the next install() replaces.
QPointer<QObject> &installed()
{
    static QPointer<QObject> holder;
    return holder;
}

// The language of the catalogues installed last; empty where none is.
QString &installedLanguage()
{
    static QString language;
    return language;
}

} // namespace

QString install(const QLocale &locale)
{
    delete installed().data();
    installedLanguage().clear();
    auto *holder = new QObject(QCoreApplication::instance());
    installed() = holder;

    auto *own = new QTranslator(holder);
    if (!own->load(locale, ownName, QStringLiteral("_"), ownFolder)) {
        delete own;
        return QString();
    }
    // Qt's catalogues of the language that the program's own catalogue is
    // in, not of the next one in the user's list: a language that Qt has no
    // catalogue for takes Qt's texts from the program's alone.
    const QString name = languageOf(own->filePath());
    const QLocale language(name);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &catalogue : {QStringLiteral("qtbase"), QStringLiteral("qtwebengine")}) {
        auto *qt = new QTranslator(holder);
        if (qt->load(language, catalogue, QStringLiteral("_"), qtFolder))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    // The last installed is asked first: the program's texts of Qt's fill
    // in where Qt's catalogue lacks them, and are Qt's own where it has them.
    QCoreApplication::installTranslator(own);
    installedLanguage() = name;
    return name;
}

void install()
{
    if (!asWritten())
        install(QLocale::system());
}

QString quoted(const QString &text)
{
    // As written where no catalogue is installed.
    if (installedLanguage().isEmpty())
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    const QLocale locale(installedLanguage());
    // French sets a narrow no-break space inside its guillemets, which
    // QLocale's marks leave out.
    if (locale.language() == QLocale::French)
        return locale.quoteString(QChar(0x202f) + text + QChar(0x202f));
    return locale.quoteString(text);
}

CoreApplication::CoreApplication(char *program)
    : m_argv{program, nullptr}
    , m_core(m_argc, m_argv)
{
    install();
}

} // namespace Translations
