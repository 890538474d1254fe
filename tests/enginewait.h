// SPDX-License-Identifier: MIT
#pragma once

// Waits on the real web engine that fail in seconds, saying what they waited
// for. Qt's QTRY_* macros, on a condition that never comes true, wait three
// times their timeout before they fail, so that a few of them run a test
// program into ctest's limit.

#include <QString>
#include <QTest>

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
