// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// Waits on the real web engine that fail in seconds, saying what they waited
// for. Qt's QTRY_* macros, on a condition that never comes true, wait three
// times their timeout before they fail, so that a few of them run a test
// program into ctest's limit.

#include <QElapsedTimer>
#include <QString>
#include <QTest>

// After a QTRY_* wait has run out, Qt's macro waits twice as long again only
// to say in its failure how long the wait would have needed. For the engine
// tests a wait that ran out has failed: they fail at once, and a test program
// with a fault fails in the time its waits allow, not in three times that.
// (QTRY_TIMEOUT_DEBUG_IMPL is the last step of QTRY_IMPL in Qt 6.4 and 6.8.)
#ifdef QTRY_TIMEOUT_DEBUG_IMPL
#undef QTRY_TIMEOUT_DEBUG_IMPL
#define QTRY_TIMEOUT_DEBUG_IMPL(expr, timeoutValue, step)
#endif

namespace EngineTest {

// Long enough for the sample site's page and a renderer that starts on a busy
// machine; a wait that takes longer has gone wrong.
constexpr int waitMs = 15000;

} // namespace EngineTest

// Waits, with events running, until condition holds; fails the test with
// message when it has not come true within timeoutMs.
#define QELHS_WAIT(condition, timeoutMs, message)                                                  \
    QELHS_WAIT_UNLESS(condition, false, timeoutMs, message)

// The same, failing at once when settled holds: the program has come to
// rest otherwise, and the condition can no longer come true.
#define QELHS_WAIT_UNLESS(condition, settled, timeoutMs, message)                                  \
    do {                                                                                           \
        QElapsedTimer qelhs_waited;                                                                \
        qelhs_waited.start();                                                                      \
        /* qWait() keeps the events coming for its whole time, which the */                        \
        /* engine's own work runs on; QTest::qWaitFor() sleeps between them. */                    \
        while (!(condition) && !(settled) && !qelhs_waited.hasExpired(timeoutMs))                  \
            QTest::qWait(50);                                                                      \
        if (!(condition))                                                                          \
            QFAIL(qPrintable(                                                                      \
                QStringLiteral("Gave up after %1 ms waiting for ").arg(qelhs_waited.elapsed()) +   \
                (message)));                                                                       \
    } while (false)

// Waits until expr holds, at most ms milliseconds, saying what it waited for.
#define ENGINE_WAIT_MS(expr, what, ms) QELHS_WAIT(expr, ms, QLatin1String(what))

#define ENGINE_WAIT(expr, what) ENGINE_WAIT_MS(expr, what, EngineTest::waitMs)

// Waits until actual equals expected, at most ms milliseconds: by the clock,
// however long each look at actual takes (a script on a stuck page waits
// seconds for its answer); then fails as QCOMPARE does, with both values.
#define ENGINE_WAIT_COMPARE_MS(actual, expected, ms)                                               \
    do {                                                                                           \
        QElapsedTimer qelhs_waited;                                                                \
        qelhs_waited.start();                                                                      \
        while (!((actual) == (expected)) && !qelhs_waited.hasExpired(ms))                          \
            QTest::qWait(50);                                                                      \
        QCOMPARE(actual, expected);                                                                \
    } while (false)

// The same, at most EngineTest::waitMs.
#define ENGINE_WAIT_COMPARE(actual, expected)                                                      \
    ENGINE_WAIT_COMPARE_MS(actual, expected, EngineTest::waitMs)
