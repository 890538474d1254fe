// SPDX-License-Identifier: MIT
#include "rendererwatchdog.h"

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>

namespace {

// A blank page, or one of the program's own, has no script to hang on.
bool mayRunScripts(const QUrl &url)
{
    return url.scheme() != QLatin1String("about") && url.scheme() != QLatin1String("data");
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
    scheduleNext();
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
