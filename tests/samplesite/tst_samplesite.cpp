// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The sample site that plays the maker's server in the tests: its pages, its
// answers as an HTTP proxy, its downloads and hostile pages, and the requests
// it records.
#include "hostilepages.h"
#include "samplesite.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <array>
#include <memory>

namespace {

constexpr char serverBase[] = "http://games.valtrio.example:81";

struct RawResponse
{
    int status = 0;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

// Parses the response at the front of buffer; false while it is still
// incomplete. Nothing is consumed, so it can be polled.
bool parseResponse(const QByteArray &buffer, bool headOnly, RawResponse *response = nullptr,
                   qsizetype *size = nullptr)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    RawResponse parsed;
    parsed.status = lines.value(0).split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        parsed.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                              lines.at(i).mid(colon + 1).trimmed());
    }
    const qsizetype length = headOnly ? 0 : parsed.headers.value("content-length").toLongLong();
    if (buffer.size() < headEnd + 4 + length)
        return false;
    parsed.body = buffer.mid(headEnd + 4, length);
    if (response)
        *response = parsed;
    if (size)
        *size = headEnd + 4 + length;
    return true;
}

bool responseArrived(QTcpSocket &socket, QByteArray &buffer, bool headOnly)
{
    buffer += socket.readAll();
    return parseResponse(buffer, headOnly);
}

// The address a marked page asks for once its load event has fired, or an
// empty one when the page carries no such script at its end.
QByteArray loadMarkOf(const QByteArray &page)
{
    static const QRegularExpression script(
        QStringLiteral("<script>addEventListener\\('load',function\\(\\)\\{new "
                       "Image\\(\\)\\.src='([^']*)';\\}\\);</script>\\n</body>\\n</html>\\n$"));
    return script.match(QString::fromUtf8(page)).captured(1).toUtf8();
}

RawResponse takeResponse(QByteArray &buffer, bool headOnly)
{
    RawResponse response;
    qsizetype size = 0;
    if (parseResponse(buffer, headOnly, &response, &size))
        buffer.remove(0, size);
    return response;
}

} // namespace

class TestSampleSite : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void recordsExactAddress_data();
    void recordsExactAddress();
    void lookupPage_data();
    void lookupPage();
    void everySamplePlayerHasScores();
    void otherPages_data();
    void otherPages();
    void sitesOfTheWebsitesMenu_data();
    void sitesOfTheWebsitesMenu();
    void download_data();
    void download();
    void namedDownload_data();
    void namedDownload();
    void pagesThatDownloadByThemselves_data();
    void pagesThatDownloadByThemselves();
    void redirectToTheDownload();
    void answersNoContentOnlyWhereAsked();
    void cutOffDownload();
    void stalledPathGetsNoAnswer();
    void stalledRequestIsLetGoWhenTheClientCloses();
    void rawSocketKeepAlive();
    void refusingSiteIsDownUntilItIsBack();
    void marksEachPageLoad_data();
    void marksEachPageLoad();
    void marksOnlyPages();
    void marksNothingUnlessAsked();
    void downloadsItselfOnlyWhereAsked();
    void servesHostilePages_data();
    void servesHostilePages();
    void asksForALogin_data();
    void asksForALogin();
    void answersALookupOfAVeryLongName();

private:
    // Requests go through the site as a proxy, so they arrive in proxy form.
    std::unique_ptr<QNetworkAccessManager> proxiedManager() const;
    QNetworkReply *fetch(QNetworkAccessManager &manager, const QByteArray &address,
                         const QByteArray &method = "GET");

    std::unique_ptr<SampleSite> m_site;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

std::unique_ptr<QNetworkAccessManager> TestSampleSite::proxiedManager() const
{
    auto manager = std::make_unique<QNetworkAccessManager>();
    const QUrl proxy(m_site->proxyAddress());
    manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host(), quint16(proxy.port())));
    return manager;
}

QNetworkReply *TestSampleSite::fetch(QNetworkAccessManager &manager, const QByteArray &address,
                                     const QByteArray &method)
{
    const QNetworkRequest request(QUrl::fromEncoded(address, QUrl::StrictMode));
    if (method == "GET")
        return manager.get(request);
    if (method == "HEAD")
        return manager.head(request);
    return manager.sendCustomRequest(request, method, QByteArray("name=Ann"));
}

void TestSampleSite::init()
{
    m_site = std::make_unique<SampleSite>();
    QVERIFY(m_site->listen());
    QCOMPARE(m_site->proxyAddress(), QStringLiteral("http://127.0.0.1:%1").arg(m_site->port()));
    m_manager = proxiedManager();
}

void TestSampleSite::cleanup()
{
    m_manager.reset();
    m_site.reset();
}

void TestSampleSite::recordsExactAddress_data()
{
    QTest::addColumn<QByteArray>("address");

    const QByteArray lookup = serverBase + SampleSite::lookupPath().toUtf8() + "?name=";
    QTest::newRow("space") << lookup + "Ann%20Lee";
    QTest::newRow("ampersand") << lookup + "x%26y";
    QTest::newRow("number sign") << lookup + "x%23y";
    QTest::newRow("percent sign") << lookup + "100%25";
    QTest::newRow("encoded plus") << lookup + "a%2Bb";
    QTest::newRow("literal plus") << lookup + "a+b";
    QTest::newRow("emoji") << lookup + "Nyx%20%F0%9F%90%89";
    QTest::newRow("empty") << lookup;
    QTest::newRow("any host") << QByteArray("http://scores.example.org/~users/designs/"
                                            "peakboardpg.php?name=Grimbold");
}

void TestSampleSite::recordsExactAddress()
{
    QFETCH(QByteArray, address);

    QSignalSpy received(m_site.get(), &SampleSite::requestReceived);
    QNetworkReply *reply = fetch(*m_manager, address);
    QTRY_VERIFY(reply->isFinished());

    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), QString::fromUtf8(address));
    QCOMPARE(m_site->requests(), QStringList{QString::fromUtf8(address)});
}

void TestSampleSite::lookupPage_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("hasScores");

    const QByteArray unknown = "No such player";
    QTest::newRow("sample player")
        << QByteArray("name=Ann%20Lee") << QByteArray("High scores: Ann Lee")
        << QByteArray("id=\"player\">Ann Lee</span>") << true;
    QTest::newRow("non-ASCII name") << QByteArray("name=Zo%C3%AB") << QByteArray("High scores: Zoë")
                                    << QByteArray("id=\"player\">Zoë</span>") << true;
    QTest::newRow("reserved characters")
        << QByteArray("name=x%26y%23z") << QByteArray("High scores: x&amp;y#z")
        << QByteArray("id=\"player\">x&amp;y#z</span>") << true;
    QTest::newRow("surrounding spaces kept")
        << QByteArray("name=%20%20spaced%20%20") << QByteArray("High scores:   spaced  ")
        << QByteArray("id=\"player\">  spaced  </span>") << true;
    QTest::newRow("name not first")
        << QByteArray("lang=en&name=Grimbold") << QByteArray("High scores: Grimbold")
        << QByteArray("id=\"player\">Grimbold</span>") << true;
    QTest::newRow("case matters") << QByteArray("name=ann%20lee") << unknown
                                  << QByteArray("No player named \"ann lee\" was found.") << false;
    QTest::newRow("plus is not a space")
        << QByteArray("name=Ann+Lee") << unknown
        << QByteArray("No player named \"Ann+Lee\" was found.") << false;
    QTest::newRow("markup escaped")
        << QByteArray("name=%3Cb%3EAnn%3C%2Fb%3E") << unknown
        << QByteArray("No player named \"&lt;b&gt;Ann&lt;/b&gt;\" was found.") << false;
    QTest::newRow("line breaks kept")
        << QByteArray("name=a%0D%0Ab%0Dc") << unknown
        << QByteArray("No player named \"a&#13;\nb&#13;c\" was found.") << false;
    QTest::newRow("empty name") << QByteArray("name=") << unknown
                                << QByteArray("No player named \"\" was found.") << false;
    QTest::newRow("no name") << QByteArray() << unknown
                             << QByteArray("No player named \"\" was found.") << false;
}

void TestSampleSite::lookupPage()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, text);
    QFETCH(bool, hasScores);

    QByteArray address = serverBase + SampleSite::lookupPath().toUtf8();
    if (!query.isEmpty())
        address += '?' + query;
    QNetworkReply *reply = fetch(*m_manager, address);
    QTRY_VERIFY(reply->isFinished());

    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->rawHeader("Content-Type"), QByteArray("text/html; charset=utf-8"));
    const QByteArray body = reply->readAll();
    QCOMPARE(reply->rawHeader("Content-Length").toLongLong(), body.size());
    QVERIFY2(body.contains("<title>" + title + "</title>"), body.constData());
    QVERIFY2(body.contains(text), body.constData());
    QCOMPARE(body.contains("<table"), hasScores);
    QVERIFY(!body.contains("<b>"));
}

void TestSampleSite::everySamplePlayerHasScores()
{
    const QStringList players = SampleSite::samplePlayers();
    QVERIFY(players.size() >= 4);
    for (const QString &name : players) {
        const QByteArray address = serverBase + SampleSite::lookupPath().toUtf8() +
                                   "?name=" + QUrl::toPercentEncoding(name);
        QNetworkReply *reply = fetch(*m_manager, address);
        QTRY_VERIFY(reply->isFinished());
        const QByteArray body = reply->readAll();
        QVERIFY2(body.contains("<title>High scores: " + name.toHtmlEscaped().toUtf8() + "</title>"),
                 qPrintable(name));
        QVERIFY2(body.contains("<table"), qPrintable(name));
    }
}

void TestSampleSite::otherPages_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("title");

    QTest::newRow("update notes") << QByteArray("GET") << SampleSite::updateNotesPath() << 200
                                  << QByteArray("Update notes");
    QTest::newRow("home page") << QByteArray("GET") << QStringLiteral("/") << 200
                               << QByteArray("Temrick's page");
    QTest::newRow("unknown path") << QByteArray("GET") << QStringLiteral("/~users/none.htm") << 404
                                  << QByteArray("Not found");
    QTest::newRow("favicon") << QByteArray("GET") << QStringLiteral("/favicon.ico") << 404
                             << QByteArray("Not found");
    QTest::newRow("other method") << QByteArray("POST") << SampleSite::lookupPath() << 405
                                  << QByteArray("Method not allowed");
    QTest::newRow("head of download")
        << QByteArray("HEAD") << SampleSite::downloadPath() << 200 << QByteArray();
}

void TestSampleSite::otherPages()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, title);

    QNetworkReply *reply = fetch(*m_manager, serverBase + path.toUtf8(), method);
    QTRY_VERIFY(reply->isFinished());

    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    const QByteArray body = reply->readAll();
    if (method == "HEAD") {
        QVERIFY(body.isEmpty());
        QCOMPARE(reply->rawHeader("Content-Length").toLongLong(),
                 SampleSite::downloadBytes().size());
    } else {
        QCOMPARE(reply->rawHeader("Content-Length").toLongLong(), body.size());
        QVERIFY2(body.contains("<title>" + title + "</title>"), body.constData());
    }
    if (path == SampleSite::updateNotesPath())
        QVERIFY(body.contains("1.0.2"));
}

void TestSampleSite::sitesOfTheWebsitesMenu_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("title");

    // Each item of the menu gets a page of its own, at the address the
    // program is built with.
    QTest::newRow("home page") << QByteArray(QELHS_HOME_PAGE_ADDRESS) << 200
                               << QByteArray("Valtrio");
    QTest::newRow("author's site") << QByteArray(serverBase) + "/" << 200 << QByteArray("Temrick's page");
    QTest::newRow("community site")
        << QByteArray(QELHS_COMMUNITY_SITE_ADDRESS) << 200 << QByteArray("The Cindermarch");
    QTest::newRow("fan site") << QByteArray(QELHS_FAN_SITE_ADDRESS) << 200
                              << QByteArray("Grimwarden: Qel");
    // Only there: another path of the same host is not the site's page.
    QTest::newRow("elsewhere on the fan site")
        << QByteArray(QELHS_FAN_SITE_ADDRESS) + "other.htm" << 404 << QByteArray("Not found");
}

void TestSampleSite::sitesOfTheWebsitesMenu()
{
    QFETCH(QByteArray, address);
    QFETCH(int, status);
    QFETCH(QByteArray, title);

    QNetworkReply *reply = fetch(*m_manager, address);
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    const QByteArray body = reply->readAll();
    QVERIFY2(body.contains("<title>" + title + "</title>"), body.constData());
}

void TestSampleSite::download_data()
{
    QTest::addColumn<qint64>("bytesPerChunk");
    QTest::addColumn<int>("msBetweenChunks");

    QTest::newRow("unpaced") << qint64(0) << 0;
    QTest::newRow("paced") << qint64(1024 * 1024) << 40;
}

void TestSampleSite::download()
{
    QFETCH(qint64, bytesPerChunk);
    QFETCH(int, msBetweenChunks);

    const QByteArray expected = SampleSite::downloadBytes();
    QVERIFY(expected.size() > 4 * 1024 * 1024);
    // Every byte value occurs, so lost, repeated or zeroed blocks cannot match.
    std::array<bool, 256> seen{};
    for (char byte : expected)
        seen[uchar(byte)] = true;
    QVERIFY(std::all_of(seen.cbegin(), seen.cend(), [](bool s) { return s; }));

    m_site->setThrottle(bytesPerChunk, msBetweenChunks);
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = fetch(*m_manager, serverBase + SampleSite::downloadPath().toUtf8());
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);

    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->rawHeader("Content-Type"), QByteArray("application/octet-stream"));
    QCOMPARE(reply->rawHeader("Content-Disposition"),
             QByteArray("attachment; filename=\"Peakboard.exe\""));
    QVERIFY(reply->readAll() == expected);
    if (bytesPerChunk > 0) {
        // The body alone needs this many chunks; the head only adds to it.
        const qint64 chunks = (expected.size() + bytesPerChunk - 1) / bytesPerChunk;
        QVERIFY2(clock.elapsed() >= (chunks - 1) * msBetweenChunks,
                 qPrintable(QString::number(clock.elapsed())));
    }
}

void TestSampleSite::namedDownload_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("disposition");

    QTest::newRow("climbing") << QByteArray("cd=attachment%3B%20filename%3D%22..%2F..%2Fx.sh%22")
                              << QByteArray("attachment; filename=\"../../x.sh\"");
    QTest::newRow("extended form")
        << QByteArray("cd=attachment%3B%20filename*%3DUTF-8''Peak%25E2%2580%25AEtxt.exe")
        << QByteArray("attachment; filename*=UTF-8''Peak%E2%80%AEtxt.exe");
    QTest::newRow("line breaks dropped") << QByteArray("cd=attachment%0D%0AX-Injected%3A%201")
                                         << QByteArray("attachmentX-Injected: 1");
    QTest::newRow("none given") << QByteArray() << QByteArray("attachment");
}

void TestSampleSite::namedDownload()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, disposition);

    QNetworkReply *reply = fetch(*m_manager, serverBase + SampleSite::namedDownloadPath().toUtf8() +
                                                 (query.isEmpty() ? QByteArray() : '?' + query));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);

    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->rawHeader("Content-Disposition"), disposition);
    QVERIFY(!reply->hasRawHeader("X-Injected"));
    QVERIFY(reply->readAll() == SampleSite::downloadBytes());
}

void TestSampleSite::pagesThatDownloadByThemselves_data()
{
    QTest::addColumn<QByteArray>("how");
    QTest::addColumn<QByteArray>("part");

    QTest::newRow("clicks") << QByteArray("clicks") << QByteArray("i < 20; ++i");
    QTest::newRow("location") << QByteArray("location") << QByteArray("location.href = '");
    QTest::newRow("refresh") << QByteArray("refresh") << QByteArray("http-equiv=\"refresh\"");
    QTest::newRow("blob") << QByteArray("blob") << QByteArray("URL.createObjectURL(new Blob(");
    QTest::newRow("data") << QByteArray("data") << QByteArray("'data:application/octet-stream;");
    QTest::newRow("self") << QByteArray("self") << QByteArray("self.href = location.href;");
    QTest::newRow("repeat") << QByteArray("repeat") << QByteArray("}, 200);");
    QTest::newRow("link") << QByteArray("link") << QByteArray("<a id=\"target\" download ");
}

void TestSampleSite::pagesThatDownloadByThemselves()
{
    QFETCH(QByteArray, how);
    QFETCH(QByteArray, part);

    QNetworkReply *reply =
        fetch(*m_manager, serverBase + SampleSite::unaskedDownloadPath().toUtf8() + "?how=" + how);
    QTRY_VERIFY(reply->isFinished());

    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QByteArray body = reply->readAll();
    QVERIFY2(body.contains("<title>Unasked download</title>"), body.constData());
    QVERIFY2(body.contains(part), body.constData());
    if (how != "blob" && how != "data" && how != "self")
        QVERIFY(body.contains(SampleSite::downloadPath().toUtf8()));
}

void TestSampleSite::redirectToTheDownload()
{
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply =
        fetch(*m_manager, serverBase + SampleSite::redirectToDownloadPath().toUtf8());
    QTRY_VERIFY(reply->isFinished());

    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
    QCOMPARE(reply->rawHeader("Location"), SampleSite::downloadPath().toUtf8());
}

void TestSampleSite::answersNoContentOnlyWhereAsked()
{
    const QByteArray update = serverBase + SampleSite::downloadPath().toUtf8();
    m_site->setNoContent(QString::fromUtf8(update), true);
    QNetworkReply *empty = fetch(*m_manager, update);
    QNetworkReply *notes = fetch(*m_manager, serverBase + SampleSite::updateNotesPath().toUtf8());
    QTRY_VERIFY(empty->isFinished() && notes->isFinished());
    m_site->setNoContent(QString::fromUtf8(update), false);
    QNetworkReply *again = fetch(*m_manager, update);
    QTRY_VERIFY(again->isFinished());

    QCOMPARE(empty->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 204);
    QVERIFY(empty->readAll().isEmpty());
    QCOMPARE(notes->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(again->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(again->readAll(), SampleSite::downloadBytes());
}

void TestSampleSite::cutOffDownload()
{
    const QByteArray expected = SampleSite::downloadBytes();
    const QByteArray address = serverBase + SampleSite::downloadPath().toUtf8();
    m_site->setCutOff(SampleSite::downloadPath(), 100000);

    QNetworkReply *cut = fetch(*m_manager, address);
    QTRY_VERIFY(cut->isFinished());
    QCOMPARE(cut->error(), QNetworkReply::RemoteHostClosedError);
    QCOMPARE(cut->rawHeader("Content-Length").toLongLong(), expected.size());
    const QByteArray partial = cut->readAll();
    QCOMPARE(partial.size(), 100000);
    QVERIFY(partial == expected.left(partial.size()));

    m_site->setCutOff(SampleSite::downloadPath(), -1);
    QNetworkReply *whole = fetch(*m_manager, address);
    QTRY_VERIFY(whole->isFinished());
    QCOMPARE(whole->error(), QNetworkReply::NoError);
    QVERIFY(whole->readAll() == expected);
}

void TestSampleSite::stalledPathGetsNoAnswer()
{
    const QByteArray notes = serverBase + SampleSite::updateNotesPath().toUtf8();
    m_site->setStalled(SampleSite::updateNotesPath(), true);

    QSignalSpy received(m_site.get(), &SampleSite::requestReceived);
    QNetworkReply *stalled = fetch(*m_manager, notes);
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(m_site->heldRequests(), QStringList{QString::fromUtf8(notes)});

    // A whole exchange on another connection gives the stalled one every
    // chance to be answered if the site were going to answer it.
    const auto otherManager = proxiedManager();
    QNetworkReply *normal = fetch(*otherManager, QByteArray(serverBase) + "/");
    QTRY_VERIFY(normal->isFinished());
    QCOMPARE(normal->error(), QNetworkReply::NoError);
    QVERIFY(!stalled->isFinished());

    m_site->setStalled(SampleSite::updateNotesPath(), false);
    QNetworkReply *again = fetch(*otherManager, notes);
    QTRY_VERIFY(again->isFinished());
    QCOMPARE(again->error(), QNetworkReply::NoError);
    QVERIFY(!stalled->isFinished());
    QCOMPARE(m_site->heldRequests(), QStringList{QString::fromUtf8(notes)});

    // Going away closes the connection that was held open.
    m_site.reset();
    QTRY_VERIFY(stalled->isFinished());
    QVERIFY(stalled->error() != QNetworkReply::NoError);
}

void TestSampleSite::stalledRequestIsLetGoWhenTheClientCloses()
{
    const QByteArray notes = serverBase + SampleSite::updateNotesPath().toUtf8();
    m_site->setStalled(SampleSite::updateNotesPath(), true);
    QNetworkReply *stalled = fetch(*m_manager, notes);
    QTRY_COMPARE(m_site->heldRequests(), QStringList{QString::fromUtf8(notes)});

    stalled->abort();

    QTRY_COMPARE(m_site->heldRequests(), QStringList());
    QCOMPARE(m_site->requests(), QStringList{QString::fromUtf8(notes)});
}

void TestSampleSite::rawSocketKeepAlive()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_site->port());
    QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);

    // Half a request head must not count as a request.
    socket.write("GET /~users/designs/peakboardpg.php?name=Grim");
    QNetworkReply *other = fetch(*m_manager, QByteArray(serverBase) + "/");
    QTRY_VERIFY(other->isFinished());
    QCOMPARE(m_site->requests(), QStringList{QString::fromUtf8(QByteArray(serverBase) + "/")});
    m_site->clearRequests();

    QByteArray buffer;
    RawResponse response;
    socket.write("bold HTTP/1.1\r\nHost: games.valtrio.example:81\r\n\r\n");
    QTRY_VERIFY(responseArrived(socket, buffer, false));
    response = takeResponse(buffer, false);
    QCOMPARE(response.status, 200);
    QCOMPARE(response.headers.value("connection"), QByteArray("keep-alive"));
    QVERIFY(response.body.contains("<title>High scores: Grimbold</title>"));

    // Two more on the same connection, sent at once: the first one's body has
    // to be skipped to find the second.
    socket.write("POST /form HTTP/1.1\r\nHost: games.valtrio.example\r\n"
                 "Content-Length: 11\r\n\r\nname=Ann%20"
                 "HEAD / HTTP/1.1\r\nHost: games.valtrio.example\r\nConnection: close\r\n\r\n");
    QTRY_VERIFY(responseArrived(socket, buffer, false));
    response = takeResponse(buffer, false);
    QCOMPARE(response.status, 405);
    QCOMPARE(response.headers.value("allow"), QByteArray("GET, HEAD"));
    QTRY_VERIFY(responseArrived(socket, buffer, true));
    response = takeResponse(buffer, true);
    QCOMPARE(response.status, 200);
    QVERIFY(response.headers.value("content-length").toLongLong() > 0);

    QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    QVERIFY((buffer + socket.readAll()).isEmpty());
    QCOMPARE(
        m_site->requests(),
        (QStringList{
            QStringLiteral(
                "http://games.valtrio.example:81/~users/designs/peakboardpg.php?name=Grimbold"),
            QStringLiteral("http://games.valtrio.example/form"),
            QStringLiteral("http://games.valtrio.example/")}));
}

void TestSampleSite::refusingSiteIsDownUntilItIsBack()
{
    const quint16 port = m_site->port();
    QTcpSocket kept;
    kept.connectToHost(QHostAddress::LocalHost, port);
    QTRY_COMPARE(kept.state(), QAbstractSocket::ConnectedState);

    QVERIFY(m_site->setRefusing(true));

    // What it had is closed, and nothing new gets through.
    QTRY_COMPARE(kept.state(), QAbstractSocket::UnconnectedState);
    QTcpSocket refused;
    QSignalSpy failed(&refused, &QAbstractSocket::errorOccurred);
    refused.connectToHost(QHostAddress::LocalHost, port);
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(refused.error(), QAbstractSocket::ConnectionRefusedError);
    QCOMPARE(m_site->port(), port);
    QCOMPARE(m_site->proxyAddress(), QStringLiteral("http://127.0.0.1:%1").arg(port));

    QVERIFY(m_site->setRefusing(false));

    QCOMPARE(m_site->port(), port);
    QNetworkReply *reply = fetch(*m_manager, QByteArray(serverBase) + "/");
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(m_site->requests(), QStringList{QString::fromUtf8(QByteArray(serverBase) + "/")});
}

void TestSampleSite::marksEachPageLoad_data()
{
    QTest::addColumn<QByteArray>("target");

    const QByteArray lookup = SampleSite::lookupPath().toUtf8() + "?name=";
    QTest::newRow("scores") << lookup + "Ann%20Lee";
    QTest::newRow("reserved characters") << lookup + "x%26y%23z";
    QTest::newRow("no such player") << lookup + "Nobody";
    QTest::newRow("update notes") << SampleSite::updateNotesPath().toUtf8();
    QTest::newRow("home page") << QByteArray("/");
    QTest::newRow("not found") << QByteArray("/~users/none.htm");
}

void TestSampleSite::marksEachPageLoad()
{
    QFETCH(QByteArray, target);

    m_site->setMarkingLoads(true);
    const QByteArray address = serverBase + target;
    QSignalSpy received(m_site.get(), &SampleSite::requestReceived);
    QSignalSpy loaded(m_site.get(), &SampleSite::pageLoaded);

    // Served twice, the page carries a mark of its own each time.
    QByteArrayList marks;
    for (int i = 0; i < 2; ++i) {
        QNetworkReply *page = fetch(*m_manager, address);
        QTRY_VERIFY(page->isFinished());
        const QByteArray body = page->readAll();
        QCOMPARE(page->rawHeader("Content-Length").toLongLong(), body.size());
        const QByteArray mark = loadMarkOf(body);
        QVERIFY2(mark.startsWith(SampleSite::loadMarkPath().toUtf8() + '?'), body.constData());
        marks << mark;
    }
    QVERIFY(marks.at(0) != marks.at(1));
    QVERIFY(loaded.isEmpty());

    // What each page's script asks for, as a page resolves it.
    for (const QByteArray &mark : std::as_const(marks)) {
        QNetworkReply *reply = fetch(*m_manager, serverBase + mark);
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 204);
        QCOMPARE(reply->rawHeader("Cache-Control"), QByteArray("no-store"));
    }
    QCOMPARE(loaded.count(), 2);
    QCOMPARE(loaded.at(0).at(0).toString(), QString::fromUtf8(address));
    QCOMPARE(loaded.at(1).at(0).toString(), QString::fromUtf8(address));
    // The marks are the site's own traffic, not requests.
    QCOMPARE(received.count(), 2);
    QCOMPARE(m_site->requests(), QStringList(2, QString::fromUtf8(address)));
}

void TestSampleSite::marksOnlyPages()
{
    m_site->setMarkingLoads(true);

    QNetworkReply *reply = fetch(*m_manager, serverBase + SampleSite::downloadPath().toUtf8());
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);

    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QVERIFY(reply->readAll() == SampleSite::downloadBytes());
}

void TestSampleSite::downloadsItselfOnlyWhereAsked()
{
    m_site->setDownloadingItself(SampleSite::updateNotesPath(), true);
    QNetworkReply *notes = fetch(*m_manager, serverBase + SampleSite::updateNotesPath().toUtf8());
    QNetworkReply *lookup =
        fetch(*m_manager, serverBase + SampleSite::lookupPath().toUtf8() + "?name=Ann%20Lee");
    QTRY_VERIFY(notes->isFinished() && lookup->isFinished());
    m_site->setDownloadingItself(SampleSite::updateNotesPath(), false);
    QNetworkReply *again = fetch(*m_manager, serverBase + SampleSite::updateNotesPath().toUtf8());
    QTRY_VERIFY(again->isFinished());

    QVERIFY(notes->readAll().contains("self.href = location.href;"));
    QVERIFY(!lookup->readAll().contains("self.href"));
    QVERIFY(!again->readAll().contains("self.href"));
}

void TestSampleSite::marksNothingUnlessAsked()
{
    QSignalSpy loaded(m_site.get(), &SampleSite::pageLoaded);
    const QByteArray page = serverBase + SampleSite::lookupPath().toUtf8() + "?name=Ann%20Lee";
    QNetworkReply *reply = fetch(*m_manager, page);
    QTRY_VERIFY(reply->isFinished());
    const QByteArray body = reply->readAll();
    QVERIFY(body.contains("</table>\n</body>"));
    QVERIFY(loadMarkOf(body).isEmpty());

    // Without marking the mark's address is a page like any other: not there.
    const QByteArray mark = serverBase + SampleSite::loadMarkPath().toUtf8() +
                            "?page=" + QUrl::toPercentEncoding(QString::fromUtf8(page)) + "&n=1";
    QNetworkReply *markReply = fetch(*m_manager, mark);
    QTRY_VERIFY(markReply->isFinished());
    QCOMPARE(markReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    QVERIFY(loaded.isEmpty());
    QCOMPARE(m_site->requests(), (QStringList{QString::fromUtf8(page), QString::fromUtf8(mark)}));
}

void TestSampleSite::servesHostilePages_data()
{
    QTest::addColumn<QString>("pathAndQuery");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArrayList>("contents");

    QTest::newRow("popup flood") << HostilePages::popupFloodPath() << 200
                                 << QByteArrayList{"<title>tries 0</title>",
                                                   "for (var i = 0; i < 200; ++i) flood();",
                                                   "setInterval(flood, 20);",
                                                   "href=\"https://visitor:secret@elsewhere."
                                                   "example/asked?from=flood\" target=\"_blank\""};
    QTest::newRow("open on click")
        << HostilePages::openOnClickPath() << 200
        << QByteArrayList{"onclick=\"window.open('http://elsewhere.example/clicked');"};
    QTest::newRow("busy loop") << HostilePages::busyLoopPath() << 200
                               << QByteArrayList{"document.title = 'spinning';", "for (;;) {}"};
    for (const char *kind : {"alert", "confirm", "prompt"}) {
        QTest::addRow("%s loop", kind)
            << HostilePages::dialogLoopPath(QString::fromLatin1(kind)) << 200
            << QByteArrayList{"document.title = 'dialog ' + ++n;",
                              QByteArray(kind) + "('Again ' + n);"};
    }
    QTest::newRow("before unload")
        << HostilePages::beforeUnloadPath() << 200
        << QByteArrayList{"addEventListener('beforeunload'", "event.returnValue = 'Stay';",
                          "onclick=\"document.title = 'clicked'\""};
    QTest::newRow("link in the page")
        << HostilePages::linkPage(QStringLiteral("ssh://player@host.example/"), false) << 200
        << QByteArrayList{"href=\"ssh://player@host.example/\">Link</a>"};
    QTest::newRow("link to a new window")
        << HostilePages::linkPage(QStringLiteral("mailto:a@b.example?subject=x&body=y"), true)
        << 200
        << QByteArrayList{"href=\"mailto:a@b.example?subject=x&amp;body=y\" target=\"_blank\">"};
    QTest::newRow("retitling") << HostilePages::retitlingPath(7) << 200
                               << QByteArrayList{"document.title = 'title ' + ++n;",
                                                 "if (n === 7) clearInterval(timer);", "}, 5);"};
    QTest::newRow("no such hostile page") << HostilePages::prefix() + QStringLiteral("none") << 404
                                          << QByteArrayList{"<title>Not found</title>"};
}

void TestSampleSite::servesHostilePages()
{
    QFETCH(QString, pathAndQuery);
    QFETCH(int, status);
    QFETCH(QByteArrayList, contents);
    QVERIFY(pathAndQuery.startsWith(HostilePages::prefix()));

    QNetworkReply *reply = fetch(*m_manager, serverBase + pathAndQuery.toUtf8());
    QTRY_VERIFY(reply->isFinished());

    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(reply->rawHeader("Content-Type"), QByteArray("text/html; charset=utf-8"));
    const QByteArray body = reply->readAll();
    for (const QByteArray &content : contents)
        QVERIFY2(body.contains(content), body.constData());
}

void TestSampleSite::asksForALogin_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("challengeHeader");
    QTest::addColumn<QByteArray>("title");

    QTest::newRow("server") << HostilePages::loginPath() << 401 << QByteArray("WWW-Authenticate")
                            << QByteArray("<title>Login needed</title>");
    QTest::newRow("proxy") << HostilePages::proxyLoginPath() << 407
                           << QByteArray("Proxy-Authenticate")
                           << QByteArray("<title>Proxy login needed</title>");
}

void TestSampleSite::asksForALogin()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, challengeHeader);
    QFETCH(QByteArray, title);

    QNetworkReply *reply = fetch(*m_manager, serverBase + path.toUtf8());
    QTRY_VERIFY(reply->isFinished());

    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QVERIFY2(reply->rawHeader(challengeHeader).startsWith("Basic realm="),
             reply->rawHeader(challengeHeader).constData());
    QVERIFY(reply->readAll().contains(title));
    QCOMPARE(m_site->requests(), QStringList{QString::fromUtf8(serverBase) + path});
}

void TestSampleSite::answersALookupOfAVeryLongName()
{
    // Longer than a request head usually is, as a pasted name makes it.
    const QString name = QString(100000, QLatin1Char('a')) + QStringLiteral(" Zo\u00EB");
    const QByteArray address =
        serverBase + SampleSite::lookupPath().toUtf8() + "?name=" + QUrl::toPercentEncoding(name);
    QNetworkReply *reply = fetch(*m_manager, address);
    QTRY_VERIFY(reply->isFinished());

    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QVERIFY(reply->readAll().contains(name.toUtf8()));
    QCOMPARE(m_site->requests(), QStringList{QString::fromUtf8(address)});
}

QTEST_GUILESS_MAIN(TestSampleSite)
#include "tst_samplesite.moc"
