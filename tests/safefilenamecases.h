// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// Names a server may suggest for a download, and the plain name that each
// is first offered under: one table for the unit test of the names and for
// the test on the real engine, which gets them from the sample site.

#include <QChar>
#include <QString>

#include <vector>

namespace SafeFileNameCases {

struct Case
{
    const char *name;
    QString suggested;
    QString offered;
};

inline const std::vector<Case> &all()
{
    static const std::vector<Case> cases = {
        {"plain", QStringLiteral("Peakboard.exe"), QStringLiteral("Peakboard.exe")},
        {"non-ASCII kept", QStringLiteral("Zo\u00eb \U0001F409.txt"),
         QStringLiteral("Zo\u00eb \U0001F409.txt")},
        {"climbing to autostart", QStringLiteral("../.config/autostart/Peakboard.desktop"),
         QStringLiteral("Peakboard.desktop")},
        {"climbing far", QStringLiteral("../../../x.sh"), QStringLiteral("x.sh")},
        {"absolute home file", QStringLiteral("/home/ann/.bashrc"), QStringLiteral("bashrc")},
        {"backslashes", QStringLiteral("..\\..\\x.bat"), QStringLiteral("x.bat")},
        {"drive letter", QStringLiteral("C:\\Windows\\x.dll"), QStringLiteral("x.dll")},
        {"still encoded", QStringLiteral("..%2F..%2Fx"), QStringLiteral("%2F..%2Fx")},
        {"bare ..", QStringLiteral(".."), QStringLiteral("download")},
        {"bare .", QStringLiteral("."), QStringLiteral("download")},
        {"only dots", QStringLiteral("....."), QStringLiteral("download")},
        {"empty", QString(), QStringLiteral("download")},
        {"folder only", QStringLiteral("x/"), QStringLiteral("download")},
        {"spaces only", QStringLiteral("   "), QStringLiteral("download")},
        {"hidden", QStringLiteral(".hidden.exe"), QStringLiteral("hidden.exe")},
        {"trailing dots", QStringLiteral("Peakboard.exe.."), QStringLiteral("Peakboard.exe")},
        {"control characters", QStringLiteral("a\001b\033[31mc\177 d.exe"),
         QStringLiteral("a_b_[31mc_ d.exe")},
        {"C1 control and line break", QStringLiteral("a\u0085b\nc.exe"),
         QStringLiteral("a_b_c.exe")},
        {"right-to-left override", QStringLiteral("Peak\u202etxt.exe"),
         QStringLiteral("Peak_txt.exe")},
        {"isolates and marks",
         QStringLiteral("\u2066a\u2067b\u2068c\u2069\u200e\u200f\u202a\u202b\u202c\u202d.exe"),
         QStringLiteral("_a_b_c_______.exe")},
        {"lone surrogate", QString(QChar(0xD800)) + QStringLiteral("x.exe"),
         QStringLiteral("_x.exe")},
        {"reserved on Windows", QStringLiteral("a<b>c:d\"e|f?g*h.txt"),
         QStringLiteral("a_b_c_d_e_f_g_h.txt")},
        {"250 bytes", QString(246, QLatin1Char('p')) + QStringLiteral(".exe"),
         QString(246, QLatin1Char('p')) + QStringLiteral(".exe")},
    };
    return cases;
}

// The extension that the offered name keeps, dot and all: letters and
// digits after the last dot; none for a name without such an ending.
inline QString extensionOf(const QString &offered)
{
    const qsizetype dot = offered.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == offered.size() - 1)
        return QString();
    for (const QChar c : QStringView(offered).mid(dot + 1)) {
        if (!c.isLetterOrNumber() || c.unicode() >= 0x80)
            return QString();
    }
    return offered.mid(dot);
}

} // namespace SafeFileNameCases
