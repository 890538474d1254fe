// SPDX-License-Identifier: MIT
#include "rendererwatchdog.h"

#include "webaddress.h"

#include <QFile>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

namespace {

// The processor time the process has had, in milliseconds; -1 where that
// cannot be read.
qint64 cpuMs(qint64 pid)
{
#if defined(Q_OS_LINUX)
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return -1;
    // After the name: the state, ..., and the user and system times as the
    // 12th and 13th fields, in clock ticks.
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (fields.size() < 13 || ticksPerSecond <= 0)
        return -1;
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * 1000 / ticksPerSecond;
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

// Only a web page has scripts to hang on: not the blank page, nor one of the
// program's own.
bool mayRunScripts(const QUrl &url)
{
    return isWebAddress(url);
}

} // namespace

RendererWatchdog::RendererWatchdog(QWebEnginePage *page, Timing timing)
    : QObject(page)
    , m_page(page)
    , m_timing(timing)
{
    m_next.setSingleShot(true);
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::CoarseTimer);
    connect(&m_next, &QTimer::timeout, this, &RendererWatchdog::ask);
    connect(&m_deadline, &QTimer::timeout, this, &RendererWatchdog::timedOut);
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        if (m_pending)
            m_started = true;
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this] {
        // The end of an earlier load that the user's request cut short does
        // not end the wait for the new page.
        if (!m_started)
            return;
        m_pending = false;
        m_started = false;
        noteRendererTime();
    });
    // A question sent to a renderer that has since gone or been swapped for
    // another is never answered.
    connect(page, &QWebEnginePage::renderProcessPidChanged, this, [this] {
        forgetQuestion();
        if (m_watching)
            m_next.start(0);
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        forgetQuestion();
        if (m_stuck) {
            m_stuck = false;
            Q_EMIT answering();
        }
    });
    connect(page, &QWebEnginePage::visibleChanged, this, [this](bool visible) {
        if (!visible && !m_pending)
            m_next.stop();
        else if (visible && !m_next.isActive() && !m_question)
            scheduleNext();
    });
    connect(page, &QWebEnginePage::urlChanged, this, [this] {
        if (!m_next.isActive() && !m_question)
            scheduleNext();
    });
}

void RendererWatchdog::watchNavigation()
{
    m_watching = true;
    m_pending = true;
    m_started = false;
    if (m_question)
        return;
    m_next.stop();
    ask();
}

void RendererWatchdog::ask()
{
    if (m_question)
        return;
    // Without a renderer there is nothing to hang; the engine starts one
    // with the next page.
    if (m_page->renderProcessPid() <= 0) {
        scheduleNext();
        return;
    }
    // Left alone, a renderer that has hardly run since it last answered is
    // not woken: a page that hangs in a loop keeps it running.
    if (!m_pending && !m_stuck && !busySinceNoted()) {
        scheduleNext();
        return;
    }
    const quint64 question = ++m_lastQuestion;
    m_question = question;
    const QPointer<RendererWatchdog> self(this);
    // Only the renderer's own reply counts: the engine may call the callback
    // with an empty value as the page goes away.
    m_page->runJavaScript(QStringLiteral("1"), [self, question](const QVariant &result) {
        if (self && result.toInt() == 1)
            self->answered(question);
    });
    m_deadline.start(m_timing.answerMs);
}

void RendererWatchdog::answered(quint64 question)
{
    // A late answer shows the renderer working again, too.
    if (m_stuck) {
        m_stuck = false;
        Q_EMIT answering();
    }
    if (question != m_question)
        return;
    m_question = 0;
    m_deadline.stop();
    noteRendererTime();
    scheduleNext();
}

void RendererWatchdog::noteRendererTime()
{
    m_notedPid = m_page->renderProcessPid();
    m_notedCpuMs = m_notedPid > 0 ? cpuMs(m_notedPid) : -1;
    m_noted.start();
}

bool RendererWatchdog::busySinceNoted()
{
    const qint64 pid = m_page->renderProcessPid();
    const qint64 used = cpuMs(pid);
    // Where it cannot tell, it asks.
    if (used < 0 || m_notedCpuMs < 0 || pid != m_notedPid || !m_noted.isValid())
        return true;
    return (used - m_notedCpuMs) * 4 >= m_noted.elapsed();
}

void RendererWatchdog::timedOut()
{
    // It is asked again now and then, in case the question went astray.
    m_question = 0;
    const bool already = m_stuck;
    m_stuck = true;
    scheduleNext();
    if (!already)
        Q_EMIT stopped(m_pending);
}

void RendererWatchdog::scheduleNext()
{
    if (!m_watching)
        return;
    const bool often = m_pending && !m_stuck;
    if (!often && (!m_page->isVisible() || !mayRunScripts(m_page->url())))
        return;
    const int interval = often ? m_timing.pendingMs : m_timing.idleMs;
    // Left alone, the question may come a second late, together with the
    // program's other wake-ups.
    m_next.setTimerType(often ? Qt::CoarseTimer : Qt::VeryCoarseTimer);
    m_next.start(interval);
}

void RendererWatchdog::forgetQuestion()
{
    m_question = 0;
    m_deadline.stop();
}
