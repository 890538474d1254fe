// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The addresses on the maker's server: the lookup address with the name
// percent-encoded as its query value, after the fixed prefix.
#include "config/serveraddress.h"

#include <QTest>
#include <QUrl>

// Pins down the exact text of the lookup address. A table gives names and their encoded forms, and
// each address from ServerAddress::lookup() is checked as a whole and then by decoding its value
// back to the name. A separate slot, with another host, checks the prefix on its own and that an
// empty name adds nothing to it.
class TestServerAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldEncodeNameAsQueryValue_data();
    void shouldEncodeNameAsQueryValue();
    void shouldStartWithTheFixedPrefix();
};

void TestServerAddress::shouldEncodeNameAsQueryValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("plain") << "Grimbold"
                           << "Grimbold";
    QTest::newRow("empty") << ""
                           << "";
    // A space has to become %20 and not a plus, since QUrl::fromPercentEncoding() in the test
    // leaves a plus as it is.
    QTest::newRow("placeholder") << "Username Here"
                                 << "Username%20Here";
    QTest::newRow("leading and trailing spaces") << "  Ann Lee "
                                                 << "%20%20Ann%20Lee%20";
    // Left bare, the ampersand would end the value at x and start a second name parameter.
    QTest::newRow("ampersand") << "x&name=y"
                               << "x%26name%3Dy";
    QTest::newRow("number sign") << "a#b"
                                 << "a%23b";
    // A name that already looks escaped is encoded again: the % becomes %25 and the digits stay,
    // so decoding once gives back 100%25 rather than 100%.
    QTest::newRow("percent") << "100%25"
                             << "100%2525";
    QTest::newRow("plus") << "a+b"
                          << "a%2Bb";
    QTest::newRow("question mark") << "who?"
                                   << "who%3F";
    QTest::newRow("equals") << "a=b"
                            << "a%3Db";
    QTest::newRow("unreserved stay") << "A-z_0.9~"
                                     << "A-z_0.9~";
    // Escapes stand for UTF-8 bytes, not characters: the one letter ë is C3 AB and so takes two.
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë") << "Zo%C3%AB";
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x8E\xAE") << "%F0%9F%8E%AE";
    QTest::newRow("slash and backslash") << "a/b\\c"
                                         << "a%2Fb%5Cc";
}

void TestServerAddress::shouldEncodeNameAsQueryValue()
{
    QFETCH(QString, name);
    QFETCH(QString, encoded);

    const QString address = ServerAddress::lookup(QStringLiteral("games.valtrio.example"), name);
    QCOMPARE(address, QStringLiteral(
                          "http://games.valtrio.example:81/~users/designs/peakboardpg.php?name=") +
                          encoded);

    // What the server decodes from the query value is the name as typed.
    const QString value = address.mid(address.indexOf(QLatin1String("?name=")) + 6);
    // A bare & would end the value early, and a bare # would begin the fragment, which is not part
    // of the query.
    QVERIFY(!value.contains(QLatin1Char('&')) && !value.contains(QLatin1Char('#')));
    QCOMPARE(QUrl::fromPercentEncoding(value.toLatin1()), name);
}

void TestServerAddress::shouldStartWithTheFixedPrefix()
{
    QCOMPARE(ServerAddress::lookupPrefix(QStringLiteral("scores.example.org")),
             QStringLiteral("http://scores.example.org:81/~users/designs/peakboardpg.php?name="));
    QCOMPARE(ServerAddress::lookup(QStringLiteral("scores.example.org"), QString()),
             ServerAddress::lookupPrefix(QStringLiteral("scores.example.org")));
}

QTEST_APPLESS_MAIN(TestServerAddress)
#include "tst_serveraddress.moc"
