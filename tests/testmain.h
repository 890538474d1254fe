// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "startup/processsetup.h"
#include "startup/sessionbus.h"
#include "startup/translations.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

// Sets the process up, before the application object exists, as the
// program does; for every test program's main().
inline void prepareTestProcess()
{
    ProcessSetup::shareGraphicsContexts();
    ProcessSetup::useSoftwareRendering();
    ProcessSetup::limitEngineMemory();
    SessionBus::startNone();
}

// A Qt Test main() that sets the process up as the program does.
#define QELHS_TEST_MAIN(TestObject)                                                                \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        prepareTestProcess();                                                                      \
        QApplication app(argc, argv);                                                              \
        Translations::install();                                                                   \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
