// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "samplesite.h"

#include "hostilepages.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// A request head larger than this is refused. Most heads are a few hundred
// bytes, but a lookup address carries the whole name, and the engine sends
// addresses of up to 2 MiB.
constexpr qsizetype maxHeadSize = 4 * 1024 * 1024;

// A little over 4 MiB, and deliberately not a round number, so that a download
// that loses or repeats a buffer's worth of bytes shows up as a size mismatch.
constexpr qsizetype downloadSize = 4 * 1024 * 1024 + 4321;

// One row of a player's score table. The strings are literals in players(), so the plain pointers
// stay valid as long as the program runs. Dates are text to be printed, and no code here parses
// them.
struct ScoreEntry
{
    const char *mode;
    int score;
    int rank;
    const char *date;
};

// A player is found by comparing name exactly, so case and spaces count: "ann lee" does not find
// "Ann Lee", and "spaced" without its spaces finds nobody.
struct Player
{
    QString name;
    QList<ScoreEntry> scores;
};

// The list is built on the first call and shared by later ones. Returning a reference matters:
// answer() takes cbegin() and cend() from separate calls, and both must point into the same list.
const QList<Player> &players()
{
    // The names cover what a lookup has to get right: a space, non-ASCII
    // letters, characters that are reserved in addresses and in HTML, leading
    // and trailing spaces, and a character outside the Basic Multilingual Plane.
    static const QList<Player> list = {
        {QStringLiteral("Ann Lee"),
         {{"Classic", 48210, 3, "2004-03-14"},
          {"Time attack", 31775, 12, "2004-05-02"},
          {"Endless", 102340, 1, "2004-06-21"}}},
        {QStringLiteral("Grimbold"),
         {{"Classic", 39900, 8, "2003-11-30"}, {"Duel", 1520, 2, "2004-01-09"}}},
        {QString::fromUtf8("Zo\xC3\xAB"), {{"Endless", 88045, 4, "2004-02-17"}}},
        {QStringLiteral("x&y#z"),
         {{"Time attack", 27410, 19, "2004-04-01"}, {"Classic", 12005, 57, "2004-04-03"}}},
        {QStringLiteral("  spaced  "), {{"Duel", 990, 31, "2004-07-07"}}},
        {QString::fromUtf8("Nyx \xF0\x9F\x90\x89"),
         {{"Classic", 51300, 2, "2004-08-15"}, {"Endless", 97120, 3, "2004-08-16"}}},
    };
    return list;
}

// Escapes the title but inserts body as markup, so callers must escape any text they put in the
// body. The two-argument arg() fills both places in one pass, so a name or path that happens to
// contain "%2" is not taken for a placeholder.
QByteArray htmlPage(const QString &title, const QString &body)
{
    // pre-wrap keeps names with runs of spaces readable as they were typed;
    // the title cannot do that, browsers collapse its white space.
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html lang=\"en\">\n"
                          "<head>\n"
                          "<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n"
                          "<style>.name { white-space: pre-wrap; }</style>\n"
                          "</head>\n"
                          "<body>\n%2</body>\n"
                          "</html>\n")
        .arg(title.toHtmlEscaped(), body)
        .toUtf8();
}

// Text for the page's body, shown exactly as given: a parser turns a bare
// carriage return into a line feed, though not one written as a reference.
QString bodyText(const QString &text)
{
    // Escaping has to come first. Done the other way round, the ampersand of "&#13;" would itself
    // be escaped and the reader would see the reference as text. With this order "a\r&" becomes
    // "a&#13;&amp;".
    return text.toHtmlEscaped().replace(QLatin1Char('\r'), QLatin1String("&#13;"));
}

// Gives the words for the status line that send() writes. A status without a case here still goes
// out with its number, which is what clients act on.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 407:
        return "Proxy Authentication Required";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    }
    return "Unknown";
}

// Only %XX sequences are decoded: the program percent-encodes names, so a
// '+' in a query is a plus sign, not a space.
QString decoded(const QByteArray &encoded)
{
    // The bytes are restored before they are read as UTF-8, because one letter can span several
    // sequences: in "Zo%C3%AB" the bytes C3 and AB together make the last letter.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

// Gives the value of the first pair whose decoded key matches. A missing key and a key with no '='
// both give a null string. The query is split before anything is decoded, so an encoded ampersand
// stays inside its value: "name=x%26y%23z" gives "x&y#z".
QString queryValue(const QByteArray &query, const QString &key)
{
    for (const QByteArray &pair : query.split('&')) {
        // Just the first '=' divides a pair, so "name=a=b" has the value "a=b".
        const qsizetype eq = pair.indexOf('=');
        if (decoded(eq < 0 ? pair : pair.left(eq)) == key)
            return eq < 0 ? QString() : decoded(pair.mid(eq + 1));
    }
    return QString();
}

// Eight characters are enough for the longer of the two prefixes, so a target of megabytes is not
// copied and lower-cased merely to look at its start. The comparison ignores case, as schemes do.
bool startsWithScheme(const QByteArray &target)
{
    const QByteArray lower = target.left(8).toLower();
    return lower.startsWith("http://") || lower.startsWith("https://");
}

// The sites of the program's Websites menu other than the server's own, at
// the addresses that the program's build gives them (the same CMake
// settings), each with a page of its own, so that each item shows what it is.
struct SitePage
{
    const char *address;
    const char *title;
    const char *text;
};

// The addresses are string literals supplied by the build. sitePageAt() takes the first match, so
// if two settings named the same host, port and path, the earlier entry would answer for both.
const SitePage sitePages[] = {
    {QELHS_HOME_PAGE_ADDRESS, "Valtrio",
     "Valtrio makes small games: Qel, Peakboard and the Qel High Score Lookup."},
    {QELHS_COMMUNITY_SITE_ADDRESS, "The Cindermarch",
     "Valtrio's community site: forums, tournaments and the players' own levels."},
    {QELHS_FAN_SITE_ADDRESS, "Grimwarden: Qel",
     "A fan site's page about Qel: tips, the game modes explained and a list of records."},
};

// The site page at address: the same host and port, and the same path, "/"
// for none; the query and fragment do not matter.
const SitePage *sitePageAt(const QUrl &address)
{
    const auto pathOf = [](const QUrl &url) {
        return url.path().isEmpty() ? QStringLiteral("/") : url.path();
    };
    for (const SitePage &site : sitePages) {
        const QUrl url(QString::fromUtf8(site.address));
        if (url.host().compare(address.host(), Qt::CaseInsensitive) == 0 &&
            url.port(80) == address.port(80) && pathOf(url) == pathOf(address))
            return &site;
    }
    // With no match answer() goes on to choose by the path alone, whatever host was asked for.
    return nullptr;
}

// All three strings are escaped here because htmlPage() inserts the body as it stands.
QString sitePageBody(const SitePage &site)
{
    return QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n"
                          "<p id=\"stand-in\">The sample site shows this page in place of "
                          "%3.</p>\n")
        .arg(QString::fromUtf8(site.title).toHtmlEscaped(),
             QString::fromUtf8(site.text).toHtmlEscaped(),
             QString::fromUtf8(site.address).toHtmlEscaped());
}

} // namespace

// Nothing is accepted until listen() is called. The server is a child of this object, so it needs
// no delete of its own.
SampleSite::SampleSite(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &SampleSite::acceptConnections);
}

SampleSite::~SampleSite()
{
    // Tear the connections down while this object is still whole, so that no
    // socket signal reaches a half-destroyed site.
    dropAllConnections();
    // This ends the listening; the server object itself goes later, with the other children, in
    // QObject's destructor.
    m_server->close();
}

bool SampleSite::listen(const QHostAddress &address, quint16 port)
{
    if (!m_server->listen(address, port))
        return false;
    // Read back from the server rather than copied from the arguments, because port 0 asks the
    // system to pick one. setRefusing(false) listens on these stored values again, so clients find
    // the site where it was.
    m_address = m_server->serverAddress();
    m_port = m_server->serverPort();
    return true;
}

// The stored number, so it still holds while setRefusing(true) has the server closed. After a
// failed listen() it is unchanged.
quint16 SampleSite::port() const
{
    return m_port;
}

// Imitates a server that is down and then comes back on the same address and port. Turning refusal
// off while already listening does nothing and succeeds; otherwise false means the port could not
// be taken again, for example because another program now holds it.
bool SampleSite::setRefusing(bool refusing)
{
    if (refusing) {
        // Closed before the connections are dropped, so a client that loses its connection and
        // retries at once is turned away instead of being let in again.
        m_server->close();
        dropAllConnections();
        return true;
    }
    return m_server->isListening() || m_server->listen(m_address, m_port);
}

void SampleSite::dropAllConnections()
{
    // The sockets are copied out and the table emptied first, because aborting a socket can emit
    // signals, and a handler must not change the table while it is being walked.
    const QList<QTcpSocket *> sockets = m_connections.keys();
    m_connections.clear();
    for (QTcpSocket *socket : sockets) {
        // The lambdas were connected with this object as their context, so this cuts them off.
        // Otherwise abort() could report the disconnection to dropConnection() just before the
        // socket is deleted.
        socket->disconnect(this);
        socket->abort();
        // The connection's pacer timer is a child of the socket and goes with it, so no later tick
        // can use the deleted pointer.
        delete socket;
    }
}

QString SampleSite::proxyAddress() const
{
    // A wildcard address is one to listen on, not one to connect to, so clients are given the
    // loopback address in its place.
    QHostAddress host = m_address;
    if (host.isNull() || host == QHostAddress::Any || host == QHostAddress::AnyIPv4 ||
        host == QHostAddress::AnyIPv6 || host.isLoopback())
        host = QHostAddress(QHostAddress::LocalHost);
    // An IPv6 address contains colons, so it needs brackets to keep them apart from the colon
    // before the port.
    const QString hostText = host.protocol() == QAbstractSocket::IPv6Protocol
                                 ? QLatin1Char('[') + host.toString() + QLatin1Char(']')
                                 : host.toString();
    return QStringLiteral("http://%1:%2").arg(hostText).arg(port());
}

// The addresses in the order they were read, including requests that were then held or refused for
// their method. Requests too malformed to yield an address are left out, and so are load marks
// while marking is on.
QStringList SampleSite::requests() const
{
    return m_requests;
}

void SampleSite::clearRequests()
{
    m_requests.clear();
}

// The path is matched after decoding and without host or query, so one entry covers every query on
// that path. Removing it affects later requests only: a connection already held stays unanswered
// until it is closed or dropped.
void SampleSite::setStalled(const QString &path, bool stalled)
{
    if (stalled)
        m_stalled.insert(path);
    else
        m_stalled.remove(path);
}

// A connection contributes one address at most, since readFrom() answers nothing after a stall.
// The order is that of the connection table, not of arrival, and a client that hangs up disappears
// from the list.
QStringList SampleSite::heldRequests() const
{
    QStringList held;
    for (const Connection &connection : m_connections) {
        if (connection.stalled)
            held << connection.stalledAddress;
    }
    return held;
}

// Counts body bytes, not the head. Zero is a real setting: the head goes out with its full
// Content-Length, no body follows, and the connection closes. A negative count restores whole
// answers.
void SampleSite::setCutOff(const QString &path, qint64 afterBytes)
{
    if (afterBytes < 0)
        m_cutOff.remove(path);
    else
        m_cutOff.insert(path, afterBytes);
}

// Pacing needs both numbers above zero; if either is zero, writeOutput() sends everything at once.
// With 1000 and 10, a download gets 1000 bytes every 10 ms, about 100 kB a second. The values are
// read for each chunk, so a change also reaches a download already under way.
void SampleSite::setThrottle(qint64 bytesPerChunk, int msBetweenChunks)
{
    m_bytesPerChunk = std::max<qint64>(bytesPerChunk, 0);
    m_msBetweenChunks = std::max(msBetweenChunks, 0);
}

QByteArray SampleSite::downloadBytes()
{
    // xorshift64 with a fixed seed: the same bytes on every run and every
    // machine, and no long runs of equal bytes that could hide corruption.
    static const QByteArray bytes = [] {
        // Left unfilled because the loop below writes each byte.
        QByteArray data(downloadSize, Qt::Uninitialized);
        char *out = data.data();
        // The start value must not be zero: xorshift turns zero into zero, and the file would be
        // nothing but zero bytes.
        quint64 state = 0x9E3779B97F4A7C15ULL;
        for (qsizetype i = 0; i < downloadSize; ++i) {
            // Each step of the generator yields eight bytes, used lowest first. At i = 10 the
            // shift is 8 * 2 = 16 bits, the third byte of the second step. Shifting, rather than
            // copying the number's memory, keeps the result the same on machines of either byte
            // order.
            if (i % 8 == 0) {
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
            }
            out[i] = char(state >> (8 * (i % 8)));
        }
        return data;
    }();
    return bytes;
}

QString SampleSite::lookupPath()
{
    return QStringLiteral("/~users/designs/peakboardpg.php");
}

QString SampleSite::updateNotesPath()
{
    return QStringLiteral("/~users/programming/peakboard/updates.htm");
}

QString SampleSite::downloadPath()
{
    return QStringLiteral("/~users/programming/peakboard/Peakboard.exe");
}

// Requested by the script that withLoadMark() adds to pages. While marking is off this path is not
// special, and a request for it is recorded like others.
QString SampleSite::loadMarkPath()
{
    return QStringLiteral("/__page-loaded");
}

// The query's "cd" parameter becomes the Content-Disposition value:
// "cd=attachment%3B%20filename%3Da.exe" sends "attachment; filename=a.exe".
QString SampleSite::namedDownloadPath()
{
    return QStringLiteral("/~downloads/named");
}

// The query's "how" parameter picks the way in which the download begins; see
// unaskedDownloadPage().
QString SampleSite::unaskedDownloadPath()
{
    return QStringLiteral("/~downloads/unasked.htm");
}

// Answers with a redirect to downloadPath(), so one click leads to two requests, and the address
// clicked is not the one that delivers the file.
QString SampleSite::redirectToDownloadPath()
{
    return QStringLiteral("/~downloads/redirect");
}

// The query's "on" parameter picks what there is to click; see downloadAfterAClickPage().
QString SampleSite::downloadAfterAClickPath()
{
    return QStringLiteral("/~downloads/after-a-click.htm");
}

namespace {

// The page behind downloadAfterAClickPath().
QByteArray downloadAfterAClickPage(const QString &on)
{
    // Stretches the target over the whole window, so a click anywhere in the page lands on it.
    const QString fill = QStringLiteral("style=\"position:fixed; left:0; top:0; width:100%; "
                                        "height:100%; display:block; margin:0\"");
    // Whichever element is chosen, the listeners sit on the window and hear the click as it
    // bubbles up. An unknown or missing value gives the plain paragraph, which does nothing of its
    // own when clicked.
    QString target;
    if (on == QLatin1String("button"))
        target = QStringLiteral("<button id=\"target\" %1>Show more</button>");
    else if (on == QLatin1String("link"))
        target = QStringLiteral("<a id=\"target\" %1 href=\"#more\">Show more</a>");
    else if (on == QLatin1String("notice"))
        target = QStringLiteral("<div id=\"target\" %1>A download that this page started by "
                                "itself was refused. Click here to allow it.</div>");
    else
        target = QStringLiteral("<p id=\"target\" %1>Scores of the week</p>");
    // The download starts half a second after the first click or key press, and once at most. The
    // script's own click() on the hidden link raises a click event that reaches the same listener,
    // so without "asked" each download would schedule another.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<title>Download after a click</title>\n</head>\n<body>\n%1\n"
               "<a id=\"link\" download href=\"%2\"></a>\n"
               "<script>let asked = false;\n"
               "function download() {\n"
               "  if (asked) return;\n"
               "  asked = true;\n"
               "  setTimeout(function () { document.getElementById('link').click(); }, 500);\n"
               "}\n"
               "addEventListener('click', download);\n"
               "addEventListener('keydown', download);</script>\n</body>\n</html>\n")
        .arg(target.arg(fill), SampleSite::downloadPath())
        .toUtf8();
}

// Downloads the page's own address through a link that names no file.
const char downloadItself[] = "<script>const self = document.createElement('a');"
                              "self.href = location.href; self.download = '';"
                              "document.body.appendChild(self); self.click();</script>\n";

// The page behind unaskedDownloadPath(): it starts a download of its own.
QByteArray unaskedDownloadPage(const QString &how)
{
    // Used by the last two ways below, which wait for a click on a link that fills the window. The
    // other ways start from script or a refresh as the page loads.
    const QString fill = QStringLiteral("style=\"position:fixed; left:0; top:0; width:100%; "
                                        "height:100%; display:block; margin:0\"");
    const QString download = SampleSite::downloadPath();
    QString head;
    QString body;
    if (how == QLatin1String("clicks")) {
        // Twenty clicks within a single run of the script, so all the requests are made before the
        // page can react to any of them.
        body = QStringLiteral("<a id=\"link\" download href=\"%1\">file</a>\n"
                              "<script>for (let i = 0; i < 20; ++i) "
                              "document.getElementById('link').click();</script>\n")
                   .arg(download);
    } else if (how == QLatin1String("location")) {
        // A plain navigation, with no link and no download attribute. It becomes a download
        // because the answer is sent as an attachment.
        body = QStringLiteral("<script>location.href = '%1';</script>\n").arg(download);
    } else if (how == QLatin1String("refresh")) {
        // The same navigation without any script: the page is told to move on after zero seconds.
        head =
            QStringLiteral("<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n").arg(download);
    } else if (how == QLatin1String("self")) {
        body = QString::fromLatin1(downloadItself);
    } else if (how == QLatin1String("repeat")) {
        // One click every 200 ms for as long as the page lives. The count goes into the title, so
        // it can be seen from outside that the script is still running.
        body = QStringLiteral("<a id=\"link\" download href=\"%1\">file</a>\n"
                              "<script>let clicks = 0; setInterval(function () {"
                              "document.getElementById('link').click();"
                              "document.title = 'clicks ' + ++clicks; }, 200);</script>\n")
                   .arg(download);
    } else if (how == QLatin1String("blob") || how == QLatin1String("data")) {
        // Here the content comes from the page itself, so no request for the file reaches the
        // site, and its name comes from the link's download attribute instead of a header.
        const QString target = how == QLatin1String("blob")
                                   ? QStringLiteral("URL.createObjectURL(new Blob(['MZ'], "
                                                    "{type: 'application/octet-stream'}))")
                                   : QStringLiteral("'data:application/octet-stream;base64,TVo='");
        body = QStringLiteral("<script>const a = document.createElement('a');"
                              "a.href = %1; a.download = 'Peakboard.exe';"
                              "document.body.appendChild(a); a.click();</script>\n")
                   .arg(target);
    } else if (how == QLatin1String("redirected")) {
        // The link has no download attribute; the redirect's target, sent as an attachment, makes
        // it a download.
        body = QStringLiteral("<a id=\"target\" %1 href=\"%2\">Download</a>\n")
                   .arg(fill, SampleSite::redirectToDownloadPath());
    } else {
        body = QStringLiteral("<a id=\"target\" download %1 href=\"%2\">Download</a>\n")
                   .arg(fill, download);
    }
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>Unasked download</title>\n%1</head>\n<body>\n%2</body>\n"
                          "</html>\n")
        .arg(head, body)
        .toUtf8();
}

} // namespace

// Takes effect on pages sent from now on. Turn it off while a marked page is still loading and its
// mark arrives as an ordinary request, which then shows up in requests().
void SampleSite::setMarkingLoads(bool marking)
{
    m_markingLoads = marking;
}

// Matched by decoded path, without the query, and applied to HTML answers only, since a script
// added to the download would merely change its bytes.
void SampleSite::setDownloadingItself(const QString &path, bool downloading)
{
    if (downloading)
        m_downloadingItself.insert(path);
    else
        m_downloadingItself.remove(path);
}

// Forgets the no-content addresses along with the redirects, since both replace the normal answer
// for one exact address.
void SampleSite::clearRedirects()
{
    m_redirects.clear();
    m_noContent.clear();
}

// Unlike setStalled(), this takes the whole address exactly as requests() records it, with query
// and percent-encoding. It wins over a redirect set for the same address.
void SampleSite::setNoContent(const QString &address, bool noContent)
{
    if (noContent)
        m_noContent.insert(address);
    else
        m_noContent.remove(address);
}

// Also keyed by the whole recorded address. An empty location removes the redirect; any other is
// written into the Location header as given.
void SampleSite::setRedirect(const QString &address, const QString &location)
{
    if (location.isEmpty())
        m_redirects.remove(address);
    else
        m_redirects.insert(address, location);
}

// Adds a script that asks for loadMarkPath() once the page's load event fires. handleRequest()
// takes the address back out of the "page" parameter and emits pageLoaded() with it.
QByteArray SampleSite::withLoadMark(const QByteArray &page, const QString &address)
{
    // The page's address goes along percent-encoded, which is safe inside a
    // script's string; the count keeps each mark's address apart from the
    // last one's, so no cache answers in the site's place.
    const QByteArray script = "<script>addEventListener('load',function(){new Image().src='" +
                              loadMarkPath().toUtf8() +
                              "?page=" + QUrl::toPercentEncoding(address) +
                              "&n=" + QByteArray::number(++m_marksSent) + "';});</script>\n";
    QByteArray marked = page;
    // The last closing tag is used, as an earlier one might be text inside a script. A page with
    // none gets the script at its end.
    const qsizetype bodyEnd = marked.lastIndexOf("</body>");
    return bodyEnd < 0 ? marked + script : marked.insert(bodyEnd, script);
}

QStringList SampleSite::samplePlayers()
{
    QStringList names;
    for (const Player &player : players())
        names << player.name;
    return names;
}

void SampleSite::acceptConnections()
{
    // One newConnection signal can stand for several waiting clients, so the queue is emptied each
    // time.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The entry must exist before any data is read, because readFrom() ignores sockets that
        // are not in the table.
        m_connections.insert(socket, Connection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, socket] { dropConnection(socket); });
        // Data may have arrived together with the connection.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

// Runs from the socket's own disconnected signal, so deletion waits for the event loop. A socket
// already removed from the table is left alone, which keeps it from being dealt with twice.
void SampleSite::dropConnection(QTcpSocket *socket)
{
    if (m_connections.remove(socket))
        socket->deleteLater();
}

// Collects input and answers each complete request in the buffer, in order. Whatever is left, such
// as half a head, stays there for the next call.
void SampleSite::readFrom(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    it->input += socket->readAll();

    for (;;) {
        // A slot connected to requestReceived may have run the event loop, so
        // look the connection up afresh on every round.
        it = m_connections.find(socket);
        if (it == m_connections.end())
            return;
        // Good only until handleRequest() runs: that emits signals, and a slot may lead to this
        // entry being removed.
        Connection &c = *it;

        // Once a connection is stalled or about to close, nothing more on it
        // is answered, just as a real server would behave.
        if (c.stalled || c.closeWhenWritten) {
            // Discarded so that a client which keeps sending does not fill memory while it waits.
            c.input.clear();
            return;
        }

        // The length comes from the previous request's Content-Length. If it was 10 and 4 bytes
        // have come in, those 4 are removed, 6 remain to be skipped, and reading waits. The
        // minimum is taken in 64 bits, as a client may announce more than the buffer holds.
        if (c.bodyToSkip > 0) {
            const qsizetype skipped = qsizetype(std::min<qint64>(c.bodyToSkip, c.input.size()));
            c.input.remove(0, skipped);
            c.bodyToSkip -= skipped;
            if (c.bodyToSkip > 0)
                return;
        }

        // Clients may send stray line breaks between requests.
        qsizetype start = 0;
        while (start < c.input.size() && (c.input[start] == '\r' || c.input[start] == '\n'))
            ++start;
        c.input.remove(0, start);
        if (c.input.isEmpty())
            return;

        // A head ends at an empty line, with or without carriage returns. The earlier of the two
        // endings counts, since the buffer may hold several requests, and separator records its
        // length so that exactly those 4 or 2 bytes are removed.
        qsizetype headEnd = c.input.indexOf("\r\n\r\n");
        qsizetype separator = 4;
        const qsizetype bareEnd = c.input.indexOf("\n\n");
        if (bareEnd >= 0 && (headEnd < 0 || bareEnd < headEnd)) {
            headEnd = bareEnd;
            separator = 2;
        }
        if (headEnd < 0) {
            if (c.input.size() > maxHeadSize) {
                Response tooLarge{431, "text/html; charset=utf-8", QByteArray(),
                                  htmlPage(QStringLiteral("Request too large"), QString())};
                send(socket, tooLarge, false, -1, false);
            }
            return; // wait for the rest of the head
        }

        const QByteArray head = c.input.left(headEnd);
        // Removed before handling, so that the next round begins at this request's body or at the
        // next request.
        c.input.remove(0, headEnd + separator);
        handleRequest(socket, head);
    }
}

// Each request ends in one call of send(), in a stall, or in nothing if its connection has gone,
// so answers to requests sent back to back keep their order. Malformed requests also close the
// connection, as the start of the next one can't be relied on.
void SampleSite::handleRequest(QTcpSocket *socket, const QByteArray &head)
{
    const Response badRequest{400, "text/html; charset=utf-8", QByteArray(),
                              htmlPage(QStringLiteral("Bad request"), QString())};

    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }

    // simplified() merges runs of white space, so doubled spaces still give three parts: method,
    // target and version.
    const QList<QByteArray> requestLine = lines.value(0).simplified().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/")) {
        send(socket, badRequest, false, -1, false);
        return;
    }
    const QByteArray method = requestLine.at(0);
    const QByteArray target = requestLine.at(1);
    const QByteArray version = requestLine.at(2);

    QHash<QByteArray, QByteArray> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon <= 0)
            continue;
        // Header names are case-insensitive, so they are stored in lower case, as the lookups
        // below expect. If a header is repeated, its first value stands.
        const QByteArray name = lines.at(i).left(colon).trimmed().toLower();
        if (!headers.contains(name))
            headers.insert(name, lines.at(i).mid(colon + 1).trimmed());
    }

    // A request that arrived through a proxy names the whole address; one sent
    // straight to a server names the path and gives the host separately.
    QByteArray address;
    QByteArray pathAndQuery;
    if (startsWithScheme(target)) {
        address = target;
        const qsizetype authority = target.indexOf("://") + 3;
        qsizetype authorityEnd = target.size();
        for (char delimiter : {'/', '?', '#'}) {
            const qsizetype at = target.indexOf(delimiter, authority);
            if (at >= 0)
                authorityEnd = std::min(authorityEnd, at);
        }
        pathAndQuery = target.mid(authorityEnd);
    } else if (target.startsWith('/')) {
        const QByteArray host = headers.value("host");
        // Without a host there is no whole address to record or to match against redirects.
        if (host.isEmpty()) {
            send(socket, badRequest, false, -1, false);
            return;
        }
        address = "http://" + host + target;
        pathAndQuery = target;
    } else {
        address = target; // "host:port" of a CONNECT, or "*"
        // Such a target is still recorded and can be stalled, by giving setStalled() the same
        // "host:port" text. Otherwise a CONNECT gets as far as the method check and is refused
        // there.
        pathAndQuery = target;
    }

    // The fragment goes first, because a '?' after the '#' belongs to it and does not start a
    // query. The recorded address keeps the fragment.
    const qsizetype fragment = pathAndQuery.indexOf('#');
    if (fragment >= 0)
        pathAndQuery.truncate(fragment);
    const qsizetype questionMark = pathAndQuery.indexOf('?');
    QByteArray rawPath = questionMark < 0 ? pathAndQuery : pathAndQuery.left(questionMark);
    const QByteArray query = questionMark < 0 ? QByteArray() : pathAndQuery.mid(questionMark + 1);
    if (rawPath.isEmpty())
        rawPath = "/";
    // Decoded only after the split, so an encoded "%3F" stays part of the path.
    const QString path = decoded(rawPath);

    // A page's mark is the site's own traffic, not a request of the program's.
    const bool loadMark = m_markingLoads && path == loadMarkPath();
    const QString recorded = QString::fromUtf8(address);
    if (!loadMark) {
        m_requests << recorded;
        emit requestReceived(recorded);
    }

    // Looked up after the signal, not before: a slot may have closed this connection, and an
    // iterator taken earlier would then be invalid.
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;

    // Comes before every kind of answer, so even a request that would be refused can be held. The
    // connection stays open and silent.
    if (m_stalled.contains(path)) {
        it->stalled = true;
        it->stalledAddress = recorded;
        return;
    }

    if (headers.contains("transfer-encoding")) {
        // Bodies are only ever skipped; without a length there is no telling
        // where the next request starts.
        send(socket,
             Response{501, "text/html; charset=utf-8", QByteArray(),
                      htmlPage(QStringLiteral("Not implemented"), QString())},
             false, -1, false);
        return;
    }
    if (headers.contains("content-length")) {
        bool ok = false;
        const qint64 length = headers.value("content-length").toLongLong(&ok);
        if (!ok || length < 0) {
            send(socket, badRequest, false, -1, false);
            return;
        }
        // Set before the method is checked, so a refused POST on a kept connection does no harm:
        // with a Content-Length of 12, the 405 goes out, readFrom() drops 12 bytes, and the next
        // request is found where it starts.
        it->bodyToSkip = length;
    }

    // HTTP/1.1 keeps connections open unless told otherwise, HTTP/1.0 only when
    // asked. Clients talking to a proxy say so in Proxy-Connection.
    const QByteArray connection =
        headers.value("connection", headers.value("proxy-connection")).toLower();
    // The header may be a list, such as "keep-alive, upgrade", so the word is searched for rather
    // than compared with the whole value.
    const bool keepAlive =
        version == "HTTP/1.0" ? connection.contains("keep-alive") : !connection.contains("close");

    const bool isHead = method == "HEAD";
    if (method != "GET" && !isHead) {
        send(socket,
             Response{405, "text/html; charset=utf-8", "Allow: GET, HEAD\r\n",
                      htmlPage(QStringLiteral("Method not allowed"),
                               QStringLiteral("<p>Only GET and HEAD are served here.</p>\n"))},
             false, -1, keepAlive);
        return;
    }

    if (loadMark) {
        // A slot may close the connection here too; send() looks it up again and then does
        // nothing.
        emit pageLoaded(queryValue(query, QStringLiteral("page")));
        send(socket, Response{204, QByteArray(), "Cache-Control: no-store\r\n", QByteArray()},
             false, -1, keepAlive);
        return;
    }
    // Tested before redirects and pages, so the address gives no content whatever else is set for
    // it.
    if (m_noContent.contains(recorded)) {
        send(socket, Response{204, QByteArray(), QByteArray(), QByteArray()}, false, -1, keepAlive);
        return;
    }
    const QString redirect = m_redirects.value(recorded);
    Response response = redirect.isEmpty() ? answer(recorded, path, query)
                                           : Response{302, "text/html; charset=utf-8",
                                                      "Location: " + redirect.toUtf8() + "\r\n",
                                                      htmlPage(QStringLiteral("Moved"), QString())};
    // Both additions to the page are made before send() counts the body, so Content-Length
    // includes them. They apply to redirect and error pages as well, since those are HTML too.
    if (m_downloadingItself.contains(path) && response.contentType.startsWith("text/html")) {
        const qsizetype bodyEnd = response.body.lastIndexOf("</body>");
        response.body.insert(bodyEnd < 0 ? response.body.size() : bodyEnd, downloadItself);
    }
    if (m_markingLoads && response.contentType.startsWith("text/html"))
        response.body = withLoadMark(response.body, recorded);
    // A HEAD answer has no body to cut, so a cut-off applies to GET alone; -1 means the whole
    // body.
    send(socket, response, isHead, isHead ? -1 : m_cutOff.value(path, -1), keepAlive);
}

// Picks a page by trying the cases in order, the first match winning. It only builds the response;
// recording, redirects, cut-offs and sending are handleRequest()'s work.
SampleSite::Response SampleSite::answer(const QString &address, const QString &path,
                                        const QByteArray &query) const
{
    const QByteArray html = "text/html; charset=utf-8";

    // Must come first, being the one test that looks at the host. A listed site whose path is "/"
    // would otherwise get the server's own home page below.
    if (const SitePage *site = sitePageAt(QUrl(address)))
        return {200, html, QByteArray(),
                htmlPage(QString::fromUtf8(site->title), sitePageBody(*site))};

    if (path == lookupPath()) {
        const QString name = queryValue(query, QStringLiteral("name"));
        const QString shownName = bodyText(name);
        const auto player = std::find_if(players().cbegin(), players().cend(),
                                         [&name](const Player &p) { return p.name == name; });
        if (player == players().cend()) {
            return {200, html, QByteArray(),
                    htmlPage(QStringLiteral("No such player"),
                             QStringLiteral("<h1>No such player</h1>\n"
                                            "<p class=\"name\" id=\"message\">No player named "
                                            "\"%1\" was found.</p>\n")
                                 .arg(shownName))};
        }
        // Numbers and text are mixed here, so arg() is chained, each call filling the lowest
        // placeholder left. That works because the table's fixed values contain no '%'; the
        // visitor's name goes in through the single-pass form below.
        QString rows;
        for (const ScoreEntry &entry : player->scores) {
            rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                        .arg(QString::fromUtf8(entry.mode))
                        .arg(entry.score)
                        .arg(entry.rank)
                        .arg(QString::fromUtf8(entry.date));
        }
        // The title takes the raw name, since htmlPage() escapes it, while the body takes
        // shownName, which is already escaped. Swapping them would show "x&amp;y#z" in the title.
        return {200, html, QByteArray(),
                htmlPage(QStringLiteral("High scores: ") + name,
                         QStringLiteral("<h1>High scores: <span class=\"name\" "
                                        "id=\"player\">%1</span></h1>\n"
                                        "<table id=\"scores\">\n"
                                        "<tr><th>Game mode</th><th>Score</th><th>Rank</th>"
                                        "<th>Date</th></tr>\n"
                                        "%2</table>\n")
                             .arg(shownName, rows))};
    }

    if (path == updateNotesPath()) {
        return {200, html, QByteArray(),
                htmlPage(QStringLiteral("Update notes"),
                         QStringLiteral("<h1>Update notes</h1>\n"
                                        "<h2>Version 1.0.2</h2>\n"
                                        "<ul>\n"
                                        "<li>Names with accented letters are found again.</li>\n"
                                        "<li>The score table remembers its column widths.</li>\n"
                                        "<li>Downloading the update shows its progress.</li>\n"
                                        "</ul>\n"))};
    }

    if (path == downloadPath()) {
        return {200, "application/octet-stream",
                "Content-Disposition: attachment; filename=\"Peakboard.exe\"\r\n", downloadBytes()};
    }

    if (path == namedDownloadPath()) {
        // The value as given, byte for byte, but never a line break that would
        // start a header of its own.
        QByteArray disposition = "attachment";
        // The value stays in bytes, without a detour through QString, so text that is not valid
        // UTF-8 reaches the client unchanged. If "cd" is given more than once the last one counts;
        // with none, the header is a bare "attachment".
        for (const QByteArray &pair : query.split('&')) {
            if (pair.startsWith("cd="))
                disposition = QByteArray::fromPercentEncoding(pair.mid(3));
        }
        disposition.replace('\r', QByteArray()).replace('\n', QByteArray());
        return {200, "application/octet-stream", "Content-Disposition: " + disposition + "\r\n",
                downloadBytes()};
    }
    if (path == unaskedDownloadPath())
        return {200, html, QByteArray(),
                unaskedDownloadPage(queryValue(query, QStringLiteral("how")))};
    if (path == downloadAfterAClickPath())
        return {200, html, QByteArray(),
                downloadAfterAClickPage(queryValue(query, QStringLiteral("on")))};
    if (path == redirectToDownloadPath())
        return {302, html, "Location: " + downloadPath().toUtf8() + "\r\n",
                htmlPage(QStringLiteral("Moved"), QString())};

    // Temrick's site, the "Visit Temrick's Site" item: the server's own home.
    if (path == QLatin1String("/")) {
        // Served for "/" on any host other than the sites matched above.
        return {200, html, QByteArray(),
                htmlPage(QStringLiteral("Temrick's page"),
                         QStringLiteral("<h1>Temrick's page</h1>\n"
                                        "<p>Small games and tools, made in the evenings.</p>\n"
                                        "<ul>\n"
                                        "<li><a href=\"%1\">Peakboard update notes</a></li>\n"
                                        "</ul>\n")
                             .arg(updateNotesPath()))};
    }

    if (path.startsWith(HostilePages::prefix())) {
        // A path under the prefix that names no page gives nothing here and falls through to the
        // 404.
        if (const std::optional<HostilePages::Page> page = HostilePages::page(path, query))
            return {page->status, html, page->headers, htmlPage(page->title, page->body)};
    }

    return {404, html, QByteArray(),
            htmlPage(QStringLiteral("Not found"),
                     QStringLiteral("<h1>Not found</h1>\n<p>There is no page at %1.</p>\n")
                         .arg(path.toHtmlEscaped()))};
}

// Queues one answer behind any output still waiting on the connection. With headOnly the body is
// left out; a cutOff of zero or more sends just that many bytes of it, and a negative one sends it
// all.
void SampleSite::send(QTcpSocket *socket, const Response &response, bool headOnly, qint64 cutOff,
                      bool keepAlive)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;

    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                       reasonPhrase(response.status) + "\r\n";
    // A response with no content says nothing about it.
    if (response.status != 204) {
        // The length is that of the full body even for HEAD or a cut-off. A download cut after
        // 1000 bytes still announces 4198625, which is how the client can tell that it was broken
        // off.
        bytes += "Content-Type: " + response.contentType + "\r\n";
        bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    // These lines bring their own line ends, so an empty value adds nothing, and one without a
    // final "\r\n" would run into the Connection header.
    bytes += response.extraHeaders;
    bytes += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    bytes += "\r\n";
    if (!headOnly)
        bytes += cutOff >= 0 ? response.body.left(qsizetype(cutOff)) : response.body;

    // closeWhenWritten also makes readFrom() ignore further requests. A cut-off answer has to
    // close even on a kept connection, or the client would wait for the missing bytes.
    it->output += bytes;
    if (!keepAlive || cutOff >= 0)
        it->closeWhenWritten = true;

    // While paced output is under way the pacer's next tick picks this up.
    if (!it->pacer || !it->pacer->isActive())
        writeOutput(socket);
}

// Sends the next piece of the queued output, called by send() and then by the pacer. With
// 1000-byte chunks, 2500 bytes go out as 1000, 1000 and 500, with a wait before the second and the
// third.
void SampleSite::writeOutput(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    Connection &c = *it;

    const bool paced = m_bytesPerChunk > 0 && m_msBetweenChunks > 0;
    const qsizetype amount =
        paced ? qsizetype(std::min<qint64>(m_bytesPerChunk, c.output.size())) : c.output.size();
    // write() only places the bytes in the socket's own buffer. The close at the end waits for
    // that buffer to empty, so the tail of the answer is not lost.
    socket->write(c.output.constData(), amount);
    c.output.remove(0, amount);

    // Something is left over only when pacing is on, because without it the whole queue was just
    // written.
    if (!c.output.isEmpty()) {
        if (!c.pacer) {
            // Precise, so a paced download never takes less time than asked.
            c.pacer = new QTimer(socket);
            c.pacer->setTimerType(Qt::PreciseTimer);
            // Each tick sends one chunk and this function starts the timer again if more remains,
            // so an idle connection has no timer running.
            c.pacer->setSingleShot(true);
            connect(c.pacer, &QTimer::timeout, this, [this, socket] { writeOutput(socket); });
        }
        c.pacer->start(m_msBetweenChunks);
        return;
    }

    if (c.pacer)
        c.pacer->stop();
    // Closing may report the disconnection at once, which removes the
    // connection, so this has to be the last use of it.
    if (c.closeWhenWritten)
        socket->disconnectFromHost();
}
