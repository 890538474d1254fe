// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QWebEnginePage;

// Tells whether a page's renderer still answers, by asking it to run an
// empty script and waiting a few seconds for the reply. The engine has no
// signal of its own for a renderer that hangs. It asks often while a page the
// user asked for is on its way, and seldom once the page has come, so that a
// view left alone costs next to nothing; left alone, it asks only a renderer
// that has been busy running since it last answered (where the system tells),
// and it does not ask before the first page, nor while the page is out of
// sight or blank. A page that loads slowly still answers, and one whose load
// is moving is given longer to run its scripts: neither is taken for stuck.
class RendererWatchdog : public QObject
{
    Q_OBJECT

public:
    struct Timing
    {
        // How long the renderer has to answer.
        int answerMs = 3000;
        // Between questions while a page is on its way.
        int pendingMs = 1000;
        // Between questions once it has come.
        int idleMs = 10000;
        // While the page the user asked for is loading, how long after the
        // load's last progress the renderer may still be answering late.
        int loadingMs = 10000;
    };

    // The processor time a process has had, in milliseconds; -1 where that
    // cannot be told.
    using ProcessorTime = std::function<qint64(qint64 pid)>;

    // Watches page for as long as both live; page is its parent. The
    // renderer's processor time comes from processorTime, by default the
    // system's.
    RendererWatchdog(QWebEnginePage *page, Timing timing, ProcessorTime processorTime = {});

    // The user asked the view for a new page: the renderer is asked at once,
    // and often until the page has loaded.
    void watchNavigation();
    // Whether the renderer has let a question go unanswered, and none since.
    bool isStuck() const { return m_stuck; }

Q_SIGNALS:
    // The renderer did not answer in time; pending tells whether a page the
    // user asked for was still on its way.
    void stopped(bool pending);
    // A renderer that had stopped answers again.
    void answering();

private:
    // Where the page the user asked for is.
    enum class Request {
        // None is on its way: there was none yet, or it has loaded.
        Settled,
        // Asked for; the load the request starts has not started yet.
        Asked,
        // Its load has started.
        Loading,
    };

    // How much processor time a renderer had had, and when that was read.
    struct Sample
    {
        qint64 pid = 0;
        qint64 processorMs = -1;
        QElapsedTimer taken;
    };

    // What the page tells of its load, its renderer and its place.
    void loadStarted();
    void loadProgressed(int progress);
    void loadFinished();
    void rendererChanged();
    void rendererEnded();
    void visibilityChanged(bool visible);
    void addressChanged();

    bool pending() const { return m_request != Request::Settled; }
    // A question has gone to the renderer and its answer is awaited; the
    // deadline runs exactly as long.
    bool questionOut() const { return m_deadline.isActive(); }
    void ask();
    void answered(quint64 question);
    void timedOut();
    void scheduleNext();
    // Notes how much processor time the renderer has had, and when.
    void sampleRenderer();
    // Whether the renderer has run for a quarter of the time or more since.
    bool busySinceSampled() const;
    // Forgets the question out, which its renderer may never see: the
    // renderer has changed, or is gone.
    void forgetQuestion();

    QWebEnginePage *const m_page;
    const Timing m_timing;
    const ProcessorTime m_processorTime;
    QTimer m_next;
    // Runs while a question is out.
    QTimer m_deadline;
    // The latest question asked; only its answer ends the wait.
    quint64 m_question = 0;
    bool m_watching = false;
    Request m_request = Request::Settled;
    bool m_stuck = false;
    Sample m_sample;
    // Since the last progress of the requested page's load; invalid until
    // there was some.
    QElapsedTimer m_progressed;
};
