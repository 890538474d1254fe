// SPDX-License-Identifier: MIT
// The name under which a download is first offered: a plain name in the
// chosen folder, whatever name the server suggests.

#include "safefilename.h"

#include <QTest>

class TestSafeFileName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepToAPlainName_data();
    void shouldKeepToAPlainName();
    void shouldStayInsideTheFolder_data();
    void shouldStayInsideTheFolder();
    void shouldFitTheFileSystemsLimit();
};

void TestSafeFileName::shouldKeepToAPlainName_data()
{
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << QStringLiteral("Peakboard.exe") << QStringLiteral("Peakboard.exe");
    QTest::newRow("non-ASCII kept")
        << QStringLiteral("Zo\u00eb \U0001F409.txt") << QStringLiteral("Zo\u00eb \U0001F409.txt");
    QTest::newRow("climbing to autostart")
        << QStringLiteral("../.config/autostart/Peakboard.desktop")
        << QStringLiteral("Peakboard.desktop");
    QTest::newRow("climbing far") << QStringLiteral("../../../x.sh") << QStringLiteral("x.sh");
    QTest::newRow("absolute home file")
        << QStringLiteral("/home/ann/.bashrc") << QStringLiteral("bashrc");
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\x.bat") << QStringLiteral("x.bat");
    QTest::newRow("drive letter") << QStringLiteral("C:\\Windows\\x.dll")
                                  << QStringLiteral("x.dll");
    QTest::newRow("still encoded") << QStringLiteral("..%2F..%2Fx") << QStringLiteral("%2F..%2Fx");
    QTest::newRow("bare ..") << QStringLiteral("..") << QStringLiteral("download");
    QTest::newRow("bare .") << QStringLiteral(".") << QStringLiteral("download");
    QTest::newRow("only dots") << QStringLiteral(".....") << QStringLiteral("download");
    QTest::newRow("empty") << QString() << QStringLiteral("download");
    QTest::newRow("folder only") << QStringLiteral("x/") << QStringLiteral("download");
    QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("download");
    QTest::newRow("hidden") << QStringLiteral(".hidden.exe") << QStringLiteral("hidden.exe");
    QTest::newRow("trailing dots")
        << QStringLiteral("Peakboard.exe..") << QStringLiteral("Peakboard.exe");
    QTest::newRow("control characters")
        << QStringLiteral("a\001b\033[31mc\177 d.exe") << QStringLiteral("a_b_[31mc_ d.exe");
    QTest::newRow("C1 control and line break")
        << QStringLiteral("a\u0085b\nc.exe") << QStringLiteral("a_b_c.exe");
    QTest::newRow("right-to-left override")
        << QStringLiteral("Peak\u202etxt.exe") << QStringLiteral("Peak_txt.exe");
    QTest::newRow("isolates and marks")
        << QStringLiteral("\u2066a\u2067b\u2068c\u2069\u200e\u200f\u202a\u202b\u202c\u202d.exe")
        << QStringLiteral("_a_b_c_______.exe");
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD800)) + QStringLiteral("x.exe") << QStringLiteral("_x.exe");
    QTest::newRow("reserved on Windows")
        << QStringLiteral("a<b>c:d\"e|f?g*h.txt") << QStringLiteral("a_b_c_d_e_f_g_h.txt");
}

void TestSafeFileName::shouldKeepToAPlainName()
{
    QFETCH(QString, suggested);
    QFETCH(QString, name);

    QCOMPARE(SafeFileName::baseName(suggested), name);
}

void TestSafeFileName::shouldStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("suggested");

    QTest::newRow("climbing") << QStringLiteral("../../x.sh");
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd");
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\x");
    QTest::newRow("bare ..") << QStringLiteral("..");
    QTest::newRow("mixed") << QStringLiteral("a/..\\../b/..");
}

void TestSafeFileName::shouldStayInsideTheFolder()
{
    QFETCH(QString, suggested);
    const QString folder = QStringLiteral("/home/ann/Downloads");

    const QString path = SafeFileName::inFolder(folder, suggested);

    QVERIFY2(path.startsWith(folder + QLatin1Char('/')), qPrintable(path));
    const QString name = path.mid(folder.size() + 1);
    QVERIFY(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    QVERIFY(!name.startsWith(QLatin1Char('.')));
}

void TestSafeFileName::shouldFitTheFileSystemsLimit()
{
    const QString longName = QString(300, QChar(0x00e9)) + QStringLiteral(".exe");

    const QString name = SafeFileName::baseName(longName);

    QVERIFY(name.toUtf8().size() <= 255);
    QVERIFY(name.endsWith(QLatin1String(".exe")));
    QVERIFY(name.startsWith(QChar(0x00e9)));
}

QTEST_APPLESS_MAIN(TestSafeFileName)

#include "tst_safefilename.moc"
