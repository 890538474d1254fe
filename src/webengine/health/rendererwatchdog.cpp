// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "rendererwatchdog.h"

#include "procstat.h"
#include "webaddress.h"

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>

#include <utility>

RendererWatchdog::RendererWatchdog(QWebEnginePage *page, Timing timing, ProcessorTime processorTime)
    : QObject(page)
    , m_page(page)
    , m_timing(timing)
    , m_processorTime(processorTime ? std::move(processorTime) : ProcStat::processorMs)
{
    m_next.setSingleShot(true);
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::CoarseTimer);
    connect(&m_next, &QTimer::timeout, this, &RendererWatchdog::ask);
    connect(&m_deadline, &QTimer::timeout, this, &RendererWatchdog::timedOut);
    connect(page, &QWebEnginePage::loadStarted, this, &RendererWatchdog::loadStarted);
    connect(page, &QWebEnginePage::loadProgress, this, &RendererWatchdog::loadProgressed);
    connect(page, &QWebEnginePage::loadFinished, this, &RendererWatchdog::loadFinished);
    connect(page, &QWebEnginePage::renderProcessPidChanged, this,
            &RendererWatchdog::rendererChanged);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &RendererWatchdog::rendererEnded);
    connect(page, &QWebEnginePage::visibleChanged, this, &RendererWatchdog::visibilityChanged);
    connect(page, &QWebEnginePage::urlChanged, this, &RendererWatchdog::addressChanged);
}

void RendererWatchdog::loadStarted()
{
    if (m_request == Request::Asked)
        m_request = Request::Loading;
}

void RendererWatchdog::loadProgressed(int progress)
{
    // The engine tells of no progress of its own before the renderer has
    // taken the page in; later progress comes from the renderer as the page
    // arrives.
    if (m_request == Request::Loading && progress > 0)
        m_progressed.start();
}

void RendererWatchdog::loadFinished()
{
    // The end of an earlier load that the user's request cut short does not
    // end the wait for the new page.
    if (m_request != Request::Loading)
        return;
    m_request = Request::Settled;
    m_progressed.invalidate();
    sampleRenderer();
    // The page has come: the next question comes at the pace for a page left
    // alone, not while its scripts set it up.
    if (!questionOut()) {
        m_next.stop();
        scheduleNext();
    }
}

void RendererWatchdog::rendererChanged()
{
    // A question sent to a renderer that has since been swapped for another
    // is never answered.
    forgetQuestion();
    if (m_watching)
        m_next.start(0);
}

void RendererWatchdog::rendererEnded()
{
    // Nor is one sent to a renderer that has gone.
    forgetQuestion();
    if (m_stuck) {
        m_stuck = false;
        Q_EMIT answering();
    }
}

void RendererWatchdog::visibilityChanged(bool visible)
{
    if (!visible && !pending())
        m_next.stop();
    else if (visible && !m_next.isActive() && !questionOut())
        scheduleNext();
}

void RendererWatchdog::addressChanged()
{
    if (!m_next.isActive() && !questionOut())
        scheduleNext();
}

void RendererWatchdog::watchNavigation()
{
    m_watching = true;
    m_request = Request::Asked;
    m_progressed.invalidate();
    if (questionOut())
        return;
    m_next.stop();
    ask();
}

void RendererWatchdog::ask()
{
    if (questionOut())
        return;
    // Without a renderer there is nothing to hang; the engine starts one
    // with the next page.
    if (m_page->renderProcessPid() <= 0) {
        scheduleNext();
        return;
    }
    // Left alone, a renderer that has hardly run since it last answered is
    // not woken: a page that hangs in a loop keeps it running.
    if (!pending() && !m_stuck && !busySinceSampled()) {
        scheduleNext();
        return;
    }
    const quint64 question = ++m_question;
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
    if (!questionOut() || question != m_question)
        return;
    m_deadline.stop();
    sampleRenderer();
    scheduleNext();
}

void RendererWatchdog::sampleRenderer()
{
    m_sample.pid = m_page->renderProcessPid();
    m_sample.processorMs = m_sample.pid > 0 ? m_processorTime(m_sample.pid) : -1;
    m_sample.taken.start();
}

bool RendererWatchdog::busySinceSampled() const
{
    const qint64 pid = m_page->renderProcessPid();
    const qint64 used = m_processorTime(pid);
    // Where it cannot tell, it asks.
    if (used < 0 || m_sample.processorMs < 0 || pid != m_sample.pid || !m_sample.taken.isValid())
        return true;
    return (used - m_sample.processorMs) * 4 >= m_sample.taken.elapsed();
}

void RendererWatchdog::timedOut()
{
    // A page that is still arriving may run its scripts for a while as it
    // loads; only a load that has stopped moving leaves it stuck.
    if (m_request == Request::Loading && m_progressed.isValid()) {
        const qint64 left = m_timing.loadingMs - m_progressed.elapsed();
        if (left > 0) {
            m_deadline.start(int(left));
            return;
        }
    }
    // It is asked again now and then, in case the question went astray.
    const bool already = m_stuck;
    m_stuck = true;
    scheduleNext();
    if (!already)
        Q_EMIT stopped(pending());
}

void RendererWatchdog::scheduleNext()
{
    if (!m_watching)
        return;
    const bool often = pending() && !m_stuck;
    // Only a web page has scripts to hang on: not the blank page, nor one of
    // the program's own.
    if (!often && (!m_page->isVisible() || !isWebAddress(m_page->url())))
        return;
    const int interval = often ? m_timing.pendingMs : m_timing.idleMs;
    // Left alone, the question may come a second late, together with the
    // program's other wake-ups.
    m_next.setTimerType(often ? Qt::CoarseTimer : Qt::VeryCoarseTimer);
    m_next.start(interval);
}

void RendererWatchdog::forgetQuestion()
{
    m_deadline.stop();
}
