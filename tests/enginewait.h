// SPDX-License-Identifier: MIT
#pragma once

// Waits on the real web engine that fail in seconds, saying what they waited
// for. Qt's QTRY_* macros, on a condition that never comes true, wait three
// times their timeout before they fail, so that a few of them run a test
// program into ctest's limit.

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

inline QByteArray waitedFor(const char *what, int ms)
{
    return QStringLiteral("Waited %1 s for %2").arg(ms / 1000).arg(QLatin1String(what)).toUtf8();
}

} // namespace EngineTest

// Waits until expr holds, at most ms milliseconds; then fails the test,
// saying what it waited for.
#define ENGINE_WAIT_MS(expr, what, ms)                                                             \
    do {                                                                                           \
        if (!QTest::qWaitFor([&]() { return bool(expr); }, ms))                                    \
            QFAIL(EngineTest::waitedFor(what, ms).constData());                                    \
    } while (false)

#define ENGINE_WAIT(expr, what) ENGINE_WAIT_MS(expr, what, EngineTest::waitMs)

// Waits until actual equals expected, at most EngineTest::waitMs; then fails
// as QCOMPARE does, with both values.
#define ENGINE_WAIT_COMPARE(actual, expected)                                                      \
    do {                                                                                           \
        if (!QTest::qWaitFor([&]() { return (actual) == (expected); }, EngineTest::waitMs))        \
            qWarning("%s", EngineTest::waitedFor(#actual " to be " #expected, EngineTest::waitMs)  \
                               .constData());                                                      \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
