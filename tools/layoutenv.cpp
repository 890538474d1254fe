// SPDX-License-Identifier: MIT
// Writes the lookup window's layout in logical pixels, as KEY=VALUE lines, for
// the scripts that click its controls on a display.
// Usage: qelhs-layout-env OUTPUT

#include "lookup_window/lookuplayout.h"
#include "update_window/updatelayout.h"
#include "widgets/twipslayout.h"
#include "widgets/twips.h"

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
    out << "# The lookup window's layout in logical pixels, from the top left corner of\n"
           "# its client area below the menu bar. Written from the layout table at build\n"
           "# time; do not edit.\n";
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
