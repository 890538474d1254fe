// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The name under which a download is first offered: a plain name in the
// chosen folder, whatever name the server suggests.

#include "filenamelength.h"
#include "safefilename.h"
#include "safefilenamecases.h"

#include <QTest>

// Checks how a suggested name becomes a local file name: table rows pair suggestions with the
// exact result of SafeFileName::baseName(), inFolder() is held to rules rather than exact paths,
// and FileNameLength::cut() is tried at byte counts around character boundaries. Qt Test runs a
// _data slot before the slot it is named after, which then runs once for each row and fetches the
// columns by name. The slots share no state, so their order does not matter.
class TestSafeFileName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepToAPlainName_data();
    void shouldKeepToAPlainName();
    void shouldStayInsideTheFolder_data();
    void shouldStayInsideTheFolder();
    void shouldFitTheFileSystemsLimit();
    void shouldCutBetweenCharacters_data();
    void shouldCutBetweenCharacters();
};

void TestSafeFileName::shouldKeepToAPlainName_data()
{
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("name");

    for (const SafeFileNameCases::Case &row : SafeFileNameCases::all())
        QTest::newRow(row.name) << row.suggested << row.offered;
}

void TestSafeFileName::shouldKeepToAPlainName()
{
    QFETCH(QString, suggested);
    QFETCH(QString, name);

    QCOMPARE(SafeFileName::baseName(suggested), name);
}

void TestSafeFileName::shouldStayInsideTheFolder_data()
{
    // Rows carry no expected path: the test holds them all to the same rules, so a new spelling
    // can be added without working out its result.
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

    // The slash is part of the check: without it, a sibling folder whose name merely begins with
    // Downloads would pass.
    QVERIFY2(path.startsWith(folder + QLatin1Char('/')), qPrintable(path));
    const QString name = path.mid(folder.size() + 1);
    QVERIFY(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    // This excludes a bare .. as well as hidden names.
    QVERIFY(!name.startsWith(QLatin1Char('.')));
}

void TestSafeFileName::shouldFitTheFileSystemsLimit()
{
    // Each letter is one QChar but two bytes in UTF-8, so a limit counted in characters would give
    // a different result from one counted in bytes.
    const QString longName = QString(300, QChar(0x00e9)) + QStringLiteral(".exe");

    const QString name = SafeFileName::baseName(longName);

    // As many two-byte letters as fit beside the extension.
    QCOMPARE(name, QString(125, QChar(0x00e9)) + QStringLiteral(".exe"));
    // The 125 letters take 250 bytes and .exe four more, 254 in all; one more letter would make
    // 256.
    QVERIFY(name.toUtf8().size() <= FileNameLength::maxBytes);
}

void TestSafeFileName::shouldCutBetweenCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("cut");

    const QString e = QString(QChar(0x00e9));
    const QString dragon = QStringLiteral("\U0001F409");
    QTest::newRow("fits") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
    QTest::newRow("one byte over") << QStringLiteral("abcd") << 3 << QStringLiteral("abc");
    QTest::newRow("two-byte letter across the cut") << e + e << 3 << e;
    QTest::newRow("two-byte letter at the cut") << e + e << 4 << e + e;
    QTest::newRow("three-byte letter across the cut")
        << QStringLiteral("a\u20acb") << 3 << QStringLiteral("a");
    // The dragon is two UTF-16 units and four UTF-8 bytes. With the a it needs five, so at four
    // the whole pair must go; half a pair is not a character.
    QTest::newRow("surrogate pair across the cut")
        << QStringLiteral("a") + dragon << 4 << QStringLiteral("a");
    QTest::newRow("surrogate pair at the cut")
        << QStringLiteral("a") + dragon + QStringLiteral("b") << 5 << QStringLiteral("a") + dragon;
    QTest::newRow("nothing fits") << dragon << 3 << QString();
    QTest::newRow("nothing asked for") << QStringLiteral("abc") << 0 << QString();
}

void TestSafeFileName::shouldCutBetweenCharacters()
{
    QFETCH(QString, name);
    QFETCH(int, bytes);
    QFETCH(QString, cut);

    QCOMPARE(FileNameLength::cut(name, bytes), cut);
}

QTEST_APPLESS_MAIN(TestSafeFileName)

#include "tst_safefilename.moc"
