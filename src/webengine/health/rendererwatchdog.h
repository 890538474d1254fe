// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWebEnginePage;

// Tells whether a page's renderer still answers, by asking it to run an
// empty script and waiting a few seconds for the reply. The engine has no
// signal of its own for a renderer that hangs. It asks often while a page the
// user asked for is on its way, and seldom once the page has come, so that a
// view left alone costs next to nothing; left alone, it asks only a renderer
// that has been busy running since it last answered (where the system tells),
// and it does not ask before the first page, nor while the page is out of
// sight or blank. A page that loads slowly still
// answers, and is not taken for stuck.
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
    };

    // Watches page for as long as both live; page is its parent.
    RendererWatchdog(QWebEnginePage *page, Timing timing);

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
    void ask();
    void answered(quint64 question);
    void timedOut();
    void scheduleNext();
    // Notes how much processor time the renderer has had, and when.
    void noteRendererTime();
    // Whether the renderer has run for a quarter of the time or more since.
    bool busySinceNoted();
    // Forgets the question out, which its renderer may never see: the
    // renderer has changed, or is gone.
    void forgetQuestion();

    QWebEnginePage *const m_page;
    const Timing m_timing;
    QTimer m_next;
    QTimer m_deadline;
    // The question out, or 0 when none is.
    quint64 m_question = 0;
    quint64 m_lastQuestion = 0;
    bool m_watching = false;
    bool m_pending = false;
    // A load has started since the user's request.
    bool m_started = false;
    bool m_stuck = false;
    qint64 m_notedPid = 0;
    qint64 m_notedCpuMs = -1;
    QElapsedTimer m_noted;
};
