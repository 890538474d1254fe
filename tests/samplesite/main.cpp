// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// Runs the sample site on its own, for the run script and for trying the
// program by hand: point http_proxy at it and every address the program
// builds is answered on this machine.

#include "samplesite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <chrono>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <csignal>
#include <unistd.h>
#endif

namespace {

// Nanoseconds on the steady clock, which on Linux is CLOCK_MONOTONIC: the
// clock a benchmark's other tools read too.
qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// A signal handler may do next to nothing, so it only wakes the event loop
// through a pipe; quitting from there lets the site close its connections.
void quitOnTerminationSignals(QCoreApplication &app)
{
    if (::pipe(signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qel-hs-sample-site"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Answers on this machine as the game maker's web server would. "
                       "Use it as an HTTP proxy: http_proxy=http://127.0.0.1:<port>"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption bindOption(QStringLiteral("bind"),
                                        QStringLiteral("Address to listen on."),
                                        QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption throttleOption(
        QStringLiteral("throttle"),
        QStringLiteral("Send at most BYTES at a time, MS milliseconds apart."),
        QStringLiteral("BYTES:MS"));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Print each request's address."));
    const QCommandLineOption eventsOption(
        QStringLiteral("events"),
        QStringLiteral("Have every page report its load event, and print \"request <ns> "
                       "<address>\" for each request and \"loaded <ns> <address>\" for each "
                       "page load, <ns> being the monotonic clock's nanoseconds."));
    parser.addOptions({portOption, bindOption, throttleOption, logOption, eventsOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        err << "invalid port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }
    const QHostAddress address(parser.value(bindOption));
    if (address.isNull()) {
        err << "invalid address: " << parser.value(bindOption) << Qt::endl;
        return 2;
    }

    SampleSite site;
    if (parser.isSet(throttleOption)) {
        const QStringList parts = parser.value(throttleOption).split(QLatin1Char(':'));
        bool bytesOk = false;
        bool msOk = false;
        const qint64 bytes = parts.value(0).toLongLong(&bytesOk);
        const int ms = parts.value(1).toInt(&msOk);
        if (parts.size() != 2 || !bytesOk || !msOk || bytes < 0 || ms < 0) {
            err << "invalid throttle, expected BYTES:MS: " << parser.value(throttleOption)
                << Qt::endl;
            return 2;
        }
        site.setThrottle(bytes, ms);
    }
    if (parser.isSet(eventsOption)) {
        // Stamped as the site takes them in, before anything is sent back.
        site.setMarkingLoads(true);
        QObject::connect(&site, &SampleSite::requestReceived, &app,
                         [&out](const QString &requested) {
                             out << "request " << monotonicNs() << ' ' << requested << Qt::endl;
                         });
        QObject::connect(&site, &SampleSite::pageLoaded, &app, [&out](const QString &page) {
            out << "loaded " << monotonicNs() << ' ' << page << Qt::endl;
        });
    }
    if (parser.isSet(logOption)) {
        QObject::connect(&site, &SampleSite::requestReceived, &app,
                         [&out](const QString &requested) { out << requested << Qt::endl; });
    }

    if (!site.listen(address, quint16(port))) {
        err << "cannot listen on " << address.toString() << " port " << port << Qt::endl;
        return 1;
    }
#ifdef Q_OS_UNIX
    quitOnTerminationSignals(app);
#endif
    // The run script waits for this line to learn the port.
    out << "listening on " << site.port() << Qt::endl;

    return app.exec();
}
