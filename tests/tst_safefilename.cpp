// SPDX-License-Identifier: MIT
// The name under which a download is first offered: a plain name in the
// chosen folder, whatever name the server suggests.

#include "safefilename.h"
#include "safefilenamecases.h"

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
