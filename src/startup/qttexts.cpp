// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Qt's own texts that the program shows: its --help and command-line errors
// (QCommandLineParser), the save dialog with its replace question and
// context menu, and the message boxes' buttons. Each is in Qt's own context,
// so that lupdate keeps it in the program's catalogues, where each
// language's translation is Qt's own catalogue's (translations/qttexts.py
// copies it) or, where Qt's catalogue lacks the text or the language, the
// program's. The program's catalogue is asked before Qt's, so a window never
// mixes a language with English where Qt's catalogue has a gap.
//
// Nothing reads this table: the texts are looked up by Qt itself, by these
// contexts, sources and comments. tst_translations records what Qt asks for
// and fails where a language's catalogues leave one of them untranslated.
#include <QtGlobal>

namespace {

[[maybe_unused]] const char *const qtTexts[][2] = {
    // A right-to-left catalogue lays the windows' menus and controls out
    // from right to left (see docs/design/languages.md).
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or "
                       "to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get "
                       "proper widget layout."),

    // --help, --help-all and the errors of the command line.
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Usage: %1", ""),
    QT_TRANSLATE_NOOP3("QCommandLineParser", "[options]", ""),
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Options:", ""),
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Displays help on commandline options.", ""),
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Displays help including Qt specific options.", ""),
    // Qt 6.8's words for --help-all.
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Displays help, including generic Qt options.", ""),
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Displays version information.", ""),
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Unknown option '%1'.", ""),
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Unknown options: %1.", ""),
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Missing value after '%1'.", ""),
    QT_TRANSLATE_NOOP3("QCommandLineParser", "Unexpected value after '%1'.", ""),

    // The buttons of the message boxes and of the save dialog.
    QT_TRANSLATE_NOOP3("QPlatformTheme", "OK", ""),
    QT_TRANSLATE_NOOP3("QPlatformTheme", "Cancel", ""),
    QT_TRANSLATE_NOOP3("QPlatformTheme", "Save", ""),
    QT_TRANSLATE_NOOP3("QPlatformTheme", "Open", ""),
    QT_TRANSLATE_NOOP3("QPlatformTheme", "&Yes", ""),
    QT_TRANSLATE_NOOP3("QPlatformTheme", "&No", ""),

    // The save dialog: its controls, tool buttons, context menu and the
    // question before it replaces a file.
    QT_TRANSLATE_NOOP3("QFileDialog", "Look in:", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "File &name:", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Files of type:", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "All Files (*)", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "&Save", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "&Open", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Files", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Back", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Go back", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Alt+Left", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Forward", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Go forward", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Alt+Right", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Parent Directory", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Go to the parent directory", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Alt+Up", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Create New Folder", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Create a New Folder", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "List View", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Change to list view mode", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Detail View", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Change to detail view mode", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Sidebar", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "List of places and bookmarks", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "&Rename", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "&Delete", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Show &hidden files", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "&New Folder", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Show ", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "%1 already exists.\nDo you want to replace it?", ""),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Name", ""),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Size", ""),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Type", "All other platforms"),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Date Modified", ""),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Computer", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),

    // The keys that the dialog's shortcuts are named with in its menus and
    // tool tips.
    QT_TRANSLATE_NOOP3("QShortcut", "Alt", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Ctrl", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Shift", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Meta", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Num", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Backspace", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Backtab", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Del", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "End", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Enter", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Esc", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Home", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Ins", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Left", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Right", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Up", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Pause", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Print", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Return", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Space", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "SysReq", ""),
    QT_TRANSLATE_NOOP3("QShortcut", "Tab", ""),
};

} // namespace
