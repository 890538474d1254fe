// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "terminationsignals.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#if defined(Q_OS_UNIX)
constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The socket pair's ends: the handler writes, the event loop reads.
int pipeEnds[2] = {-1, -1};

extern "C" void onEndingSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
    errno = saved;
}
#endif

} // namespace

TerminationSignals::TerminationSignals()
{
#if defined(Q_OS_UNIX)
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return;
    for (int end : pipeEnds)
        ::fcntl(end, F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::end);
    struct sigaction action = {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : endingSignals)
        ::sigaction(signal, &action, nullptr);
#endif
}

TerminationSignals::~TerminationSignals()
{
#if defined(Q_OS_UNIX)
    if (!m_notifier)
        return;
    for (int signal : endingSignals)
        std::signal(signal, SIG_DFL);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
#endif
}

void TerminationSignals::end()
{
#if defined(Q_OS_UNIX)
    char bytes[16];
    while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) {
    }
#endif
    m_notifier->setEnabled(false);
    // As File > Exit. A signal that comes while a message box or a dialog has
    // its own event loop ends that loop, and every loop after it until the
    // program's own has ended.
    QCoreApplication::exit(0);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [] { QCoreApplication::exit(0); });
    connect(qApp, &QCoreApplication::aboutToQuit, this,
            [this] { disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr); });
}
