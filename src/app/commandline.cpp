// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "startup/translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace CommandLine {

namespace {

// Statuses as other Unix programs use them: a command line that cannot be
// read is a usage error.
constexpr int success = 0;
constexpr int usageError = 2;

struct QtOption
{
    const char *name;
    const char *valueName; // nullptr for a switch
    const char *description;
};

// What QApplication and its platform plugins take from the command line
// themselves; they are let through to it untouched.
const QtOption qtOptions[] = {
    {"platform", "platformName[:options]",
     QT_TRANSLATE_NOOP("CommandLine", "The window system plugin to use.")},
    {"platformpluginpath", "path",
     QT_TRANSLATE_NOOP("CommandLine", "Where to look for window system plugins.")},
    {"platformtheme", "theme", QT_TRANSLATE_NOOP("CommandLine", "The platform theme to use.")},
    {"plugin", "plugin",
     QT_TRANSLATE_NOOP("CommandLine", "An input plugin to load; may be given more than once.")},
    {"qwindowgeometry", "geometry",
     QT_TRANSLATE_NOOP("CommandLine", "The first window's geometry, as in 100x100+50+50.")},
    {"qwindowicon", "icon", QT_TRANSLATE_NOOP("CommandLine", "The windows' default icon.")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("CommandLine", "The first window's title.")},
    {"reverse", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Lays the windows out from right to left.")},
    {"session", "session", QT_TRANSLATE_NOOP("CommandLine", "The session to restore.")},
    {"display", "display",
     QT_TRANSLATE_NOOP("CommandLine", "The X11 display to open, in place of DISPLAY.")},
    {"name", "name", QT_TRANSLATE_NOOP("CommandLine", "The X11 instance name.")},
    {"nograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Never grab the mouse (for debuggers).")},
    {"dograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Grab the mouse even in a debugger.")},
    {"visual", "id", QT_TRANSLATE_NOOP("CommandLine", "The X11 visual to use.")},
    {"geometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowgeometry.")},
    {"icon", "icon", QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowicon.")},
    {"title", "title", QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowtitle.")},
    {"style", "style", QT_TRANSLATE_NOOP("CommandLine", "The widget style to use.")},
    {"stylesheet", "stylesheet", QT_TRANSLATE_NOOP("CommandLine", "A style sheet to apply.")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Prints how many widgets were left at the end.")},
    {"qmljsdebugger", "options", QT_TRANSLATE_NOOP("CommandLine", "Turns the QML debugger on.")},
};

// The context of this file's texts in the catalogues.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Qt's options appear only in --help-all, as in other Qt programs.
void setUp(QCommandLineParser &parser, bool showQtOptions)
{
    // Qt's options are written with one dash, as in -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Texts::tr("Looks up a Qel player's high-score page by name."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption &qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), Texts::tr(qt.description));
        if (qt.valueName)
            option.setValueName(QString::fromLatin1(qt.valueName));
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// What the command line asks for.
enum class Request { Start, Help, HelpAll, Version, UnreadableOption, UnexpectedArgument };

Request requestIn(QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.parse(arguments))
        return Request::UnreadableOption;
    if (!parser.positionalArguments().isEmpty())
        return Request::UnexpectedArgument;
    if (parser.isSet(QStringLiteral("help-all")))
        return Request::HelpAll;
    if (parser.isSet(QStringLiteral("help")))
        return Request::Help;
    if (parser.isSet(QStringLiteral("version")))
        return Request::Version;
    return Request::Start;
}

} // namespace

std::optional<int> handle(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    setUp(parser, false);
    const Request request = requestIn(parser, arguments);
    if (request == Request::Start)
        return std::nullopt;

    // What is printed is in the user's language, and the usage line names
    // the program as it was started, which Qt takes from the application
    // object. Qt words its texts as they are made, so they are made again
    // here, after the catalogues.
    const Translations::CoreApplication core(argv[0]);
    const QString name = QCoreApplication::applicationName();
    switch (request) {
    case Request::UnreadableOption: {
        QCommandLineParser worded;
        setUp(worded, false);
        worded.parse(arguments);
        print(stderr, name + QStringLiteral(": ") + worded.errorText() + QLatin1Char('\n'));
        return usageError;
    }
    case Request::UnexpectedArgument:
        print(stderr, name + QStringLiteral(": ") +
                          Texts::tr("Unexpected argument %1.")
                              .arg(Translations::quoted(parser.positionalArguments().constFirst())) +
                          QLatin1Char('\n'));
        return usageError;
    case Request::Help:
    case Request::HelpAll: {
        QCommandLineParser help;
        setUp(help, request == Request::HelpAll);
        print(stdout, help.helpText());
        return success;
    }
    case Request::Version:
        print(stdout,
              name + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return success;
    case Request::Start:
        break;
    }
    return std::nullopt;
}

} // namespace CommandLine
