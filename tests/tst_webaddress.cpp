// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Which addresses are web pages, and when two of them share an origin.

#include "webaddress.h"

#include <QTest>
#include <QUrl>

// Runs tables of addresses through isWebAddress() and isSameOrigin(), with a _data function
// filling the table for the test of the same name. Both functions are given parsed QUrl values, so
// the rows also depend on what QUrl does to the text, such as lowering the case of scheme and
// host.
class TestWebAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldTellWebAddresses_data();
    void shouldTellWebAddresses();
    void shouldTellTheSameOrigin_data();
    void shouldTellTheSameOrigin();
};

void TestWebAddress::shouldTellWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("web");

    QTest::newRow("http") << "http://games.valtrio.example:81/page" << true;
    QTest::newRow("https") << "https://www.valtrio.example/" << true;
    QTest::newRow("upper case scheme") << "HTTPS://www.valtrio.example/" << true;
    QTest::newRow("blank page") << "about:blank" << false;
    QTest::newRow("data") << "data:text/html,<p>x</p>" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("ssh") << "ssh://player@games.valtrio.example/" << false;
    // Catches a check that looks for a leading "http" instead of comparing the whole scheme.
    QTest::newRow("made-up scheme like http") << "httpx://games.valtrio.example/" << false;
    QTest::newRow("no address") << "" << false;
}

void TestWebAddress::shouldTellWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, web);
    QCOMPARE(isWebAddress(QUrl(address)), web);
}

void TestWebAddress::shouldTellTheSameOrigin_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Path and query play no part in the comparison; scheme, host and port do.
    QTest::newRow("page and its origin") << "http://games.valtrio.example:81/~users/page?x=1"
                                         << "http://games.valtrio.example:81" << true;
    QTest::newRow("port left out is the scheme's own")
        << "http://games.valtrio.example/a"
        << "http://games.valtrio.example:80/b" << true;
    QTest::newRow("https port left out") << "https://games.valtrio.example/a"
                                         << "https://games.valtrio.example:443" << true;
    QTest::newRow("host in another case") << "http://Games.Valtrio.example/a"
                                          << "http://games.valtrio.example/b" << true;
    // With no port given, http means 80, which differs from 81.
    QTest::newRow("other port") << "http://games.valtrio.example:81/a"
                                << "http://games.valtrio.example/a" << false;
    QTest::newRow("other scheme") << "http://games.valtrio.example/a"
                                  << "https://games.valtrio.example/a" << false;
    QTest::newRow("other host") << "http://games.valtrio.example:81/a"
                                << "http://elsewhere.example:81/a" << false;
    QTest::newRow("sub-domain") << "http://games.valtrio.example/a"
                                << "http://valtrio.example/a" << false;
    // Browsers write an opaque origin as the text null; parsed as a URL it has neither scheme nor
    // host.
    QTest::newRow("opaque origin") << "http://games.valtrio.example/a"
                                   << "null" << false;
    QTest::newRow("no address") << "http://games.valtrio.example/a"
                                << "" << false;
    // Equal text is not enough: a blank page has no host and so no origin to share. Comparing the
    // two URLs for equality would give true here.
    QTest::newRow("two blank pages") << "about:blank"
                                     << "about:blank" << false;
}

void TestWebAddress::shouldTellTheSameOrigin()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    // Sharing an origin works both ways, so the order of the arguments must not matter. Asking
    // twice catches a condition that is tested on one of them alone.
    QCOMPARE(isSameOrigin(QUrl(first), QUrl(second)), same);
    QCOMPARE(isSameOrigin(QUrl(second), QUrl(first)), same);
}

QTEST_GUILESS_MAIN(TestWebAddress)
#include "tst_webaddress.moc"
