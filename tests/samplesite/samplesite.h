// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;
class QTimer;

// A small HTTP/1.1 server that answers as the game maker's web server would:
// the high-score lookup page, the update notes, the installer download, the
// author's home page, and a page of its own for each of the other sites of the
// program's Websites menu. It accepts requests in proxy form (an absolute address as
// request target, as a browser engine sends to an HTTP proxy) as well as in
// origin form, so tests and the run script can point the application proxy at
// it and keep every request on loopback, whatever host the program was built
// with.
class SampleSite : public QObject
{
    Q_OBJECT
public:
    explicit SampleSite(QObject *parent = nullptr);
    ~SampleSite() override;

    bool listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    // The port it listens on, even while it refuses connections.
    quint16 port() const;
    // "http://127.0.0.1:<port>", ready for http_proxy.
    QString proxyAddress() const;

    // Every request's full address exactly as sent, in arrival order.
    QStringList requests() const;
    void clearRequests();

    // While refusing, the site is down: nothing listens on its port and the
    // connections it had are closed. Afterwards it listens on the same port
    // again; false when it cannot.
    bool setRefusing(bool refusing);
    // Requests for this path are read and recorded but never answered; the
    // connection stays open until the client closes it or the site goes away.
    void setStalled(const QString &path, bool stalled);
    // The addresses of the stalled requests whose connection the client
    // still holds open, in no particular order.
    QStringList heldRequests() const;
    // Answers for this path announce the full Content-Length, then send only
    // afterBytes body bytes and close the connection. -1 turns this off.
    void setCutOff(const QString &path, qint64 afterBytes);
    // Sends output in chunks of bytesPerChunk with msBetweenChunks between
    // them, so a download's progress is visible. 0 turns this off.
    void setThrottle(qint64 bytesPerChunk, int msBetweenChunks);
    // While on, every HTML page ends with a script that asks for
    // loadMarkPath() once the page's load event has fired; the site answers
    // that itself and emits pageLoaded instead of recording a request.
    void setMarkingLoads(bool marking);
    // While on, the HTML page at path ends with a script that downloads the
    // page's own address as soon as it runs, as a hostile page may.
    void setDownloadingItself(const QString &path, bool downloading);
    // While set, a request for address (the whole address, host and query
    // included, exactly as the client sent it) is answered with a redirect to
    // location, as a server that hands its files out from a mirror does. An
    // empty location turns it off.
    void setRedirect(const QString &address, const QString &location);
    // Ends every redirect set with setRedirect(), and every answer with no
    // content set with setNoContent().
    void clearRedirects();
    // While on, a request for address (the whole address, as for
    // setRedirect()) is answered with 204 No Content, as a server may answer
    // a lookup or an update it has nothing for.
    void setNoContent(const QString &address, bool noContent);

    static QByteArray downloadBytes();
    static QString lookupPath();
    static QString updateNotesPath();
    static QString downloadPath();
    static QString loadMarkPath();
    // The download under the Content-Disposition given as the query's "cd"
    // value (line breaks dropped), so that any name a server may suggest can
    // be tried.
    static QString namedDownloadPath();
    // A page that starts the download by itself in the way its query's "how"
    // value names: "clicks" (a script clicks a download link 20 times),
    // "location" (a script sends the page to it), "refresh" (a meta refresh),
    // "blob" and "data" (a script clicks a link to such a file), "self" (a
    // script downloads the page's own address), "repeat" (a script clicks a
    // download link every 200 ms, and counts its clicks in the title as
    // "clicks N"), or "link" (a download link filling the page, for the user
    // to click), or "redirected" (a link filling the page to
    // redirectToDownloadPath(), for the user to click).
    static QString unaskedDownloadPath();
    // Answers with a redirect to the download.
    static QString redirectToDownloadPath();
    // A page that a click or a key anywhere makes download the download by
    // script, once, half a second later, whatever was clicked. Its element with the id
    // "target" fills the page, as its query's "on" value names: "text" (a
    // paragraph), "button", "link" (a link to a part of the page itself), or
    // "notice" (a copy of the program's line that a download was refused,
    // with "Click here to allow it").
    static QString downloadAfterAClickPath();
    // Names that have a score table on the lookup page.
    static QStringList samplePlayers();

signals:
    void requestReceived(const QString &address);
    // A page served while marking loads has loaded; address is its request's.
    void pageLoaded(const QString &address);

private:
    struct Connection
    {
        QByteArray input;
        qint64 bodyToSkip = 0;
        QByteArray output;
        QTimer *pacer = nullptr;
        bool stalled = false;
        QString stalledAddress;
        bool closeWhenWritten = false;
    };

    struct Response
    {
        int status = 200;
        QByteArray contentType;
        QByteArray extraHeaders;
        QByteArray body;
    };

    void acceptConnections();
    void readFrom(QTcpSocket *socket);
    void handleRequest(QTcpSocket *socket, const QByteArray &head);
    // The answer to a request for address, whose path and query are given
    // apart.
    Response answer(const QString &address, const QString &path, const QByteArray &query) const;
    QByteArray withLoadMark(const QByteArray &page, const QString &address);
    void send(QTcpSocket *socket, const Response &response, bool headOnly, qint64 cutOff,
              bool keepAlive);
    void writeOutput(QTcpSocket *socket);
    void dropConnection(QTcpSocket *socket);
    void dropAllConnections();

    QTcpServer *m_server = nullptr;
    QHostAddress m_address;
    quint16 m_port = 0;
    QHash<QTcpSocket *, Connection> m_connections;
    QStringList m_requests;
    QSet<QString> m_stalled;
    QHash<QString, qint64> m_cutOff;
    QSet<QString> m_downloadingItself;
    QHash<QString, QString> m_redirects;
    QSet<QString> m_noContent;
    qint64 m_bytesPerChunk = 0;
    int m_msBetweenChunks = 0;
    bool m_markingLoads = false;
    quint64 m_marksSent = 0;
};
