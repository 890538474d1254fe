// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Writes what the scripts that drive the program on a display need to know of
// it, as KEY=VALUE lines, from the program's own constants: its windows'
// titles, its credit message, its application id, the addresses it asks the server for, and the
// lookup window's layout in logical pixels.
// Usage: qelhs-layout-env OUTPUT

#include "config/aboutprogram.h"
#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "lookup_window/frmqelhs.h"
#include "lookup_window/lookuplayout.h"
#include "update_window/updatelayout.h"
#include "widgets/twips.h"
#include "widgets/twipslayout.h"

#include <QFile>
#include <QRect>
#include <QTextStream>

#include <cstdio>

namespace {

// The controls the scripts use, by their names in the layout table.
const char *const controlNames[] = {"txtUsername", "txtUsername2", "cmdCompare", "wbHS", "wbc1"};

// The control's row in pixels; a name the table lacks ends the tool.
QRect pixelRect(const char *name)
{
    return TwipsLayout::pixelRect(LookupLayout::row(name));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qelhs-layout-env OUTPUT\n");
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "# The program as the scripts see it, written from its own constants at build\n"
           "# time; do not edit.\n";
    // The titles as the windows show them in an English session; the
    // lookup window's is also that of every message box.
    out << "LOOKUP_TITLE=" << AboutProgram::lookupWindowTitle() << '\n';
    out << "UPDATE_TITLE=" << AboutProgram::updateWindowTitle() << '\n';
    // The credit message that start-up shows, as in an English session.
    out << "CREDIT_MESSAGE=" << frmQelHS::creditMessage() << '\n';
    // The Wayland app_id, also the desktop file's name.
    out << "APP_ID=" << AboutProgram::applicationId() << '\n';
    // What the program asks the server for: a lookup (the name follows,
    // percent-encoded), the update notes, the download.
    const QString host = BuildConfig::serverHost();
    out << "LOOKUP_ADDRESS=" << ServerAddress::lookupPrefix(host) << '\n';
    out << "UPDATE_NOTES_ADDRESS=" << ServerAddress::updateNotes(host) << '\n';
    out << "DOWNLOAD_ADDRESS=" << ServerAddress::download(host) << '\n';
    out << "# The lookup window's layout in logical pixels, from the top left corner of\n"
           "# its client area below the menu bar.\n";
    out << "LOOKUP_CLIENT_WIDTH=" << Twips::toPixels(LookupLayout::clientWidthTwips) << '\n';
    out << "LOOKUP_CLIENT_HEIGHT=" << Twips::toPixels(LookupLayout::clientHeightTwips) << '\n';
    for (const char *name : controlNames) {
        const QRect rect = pixelRect(name);
        const QString key = QStringLiteral("LOOKUP_") + QString::fromLatin1(name).toUpper();
        out << key << "_LEFT=" << rect.x() << '\n'
            << key << "_TOP=" << rect.y() << '\n'
            << key << "_WIDTH=" << rect.width() << '\n'
            << key << "_HEIGHT=" << rect.height() << '\n';
    }
    // The client area is at least this wide while the compare panel is in view.
    const QRect comparePanel = pixelRect("wbc1");
    out << "LOOKUP_EXPANDED_MIN_WIDTH=" << comparePanel.x() + comparePanel.width() << '\n';
    // The update window's fixed size.
    out << "UPDATE_WIDTH=" << Twips::toPixels(UpdateLayout::clientWidthTwips) << '\n';
    out << "UPDATE_HEIGHT=" << Twips::toPixels(UpdateLayout::clientHeightTwips) << '\n';
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "qelhs-layout-env: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
