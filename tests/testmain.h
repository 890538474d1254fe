// SPDX-License-Identifier: MIT
#pragma once

#include "startup/processsetup.h"
#include "startup/sessionbus.h"
#include "startup/translations.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

// A Qt Test main() that sets the process up as the program does.
#define QELHS_TEST_MAIN(TestObject)                                                                \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        ProcessSetup::shareGraphicsContexts();                                                     \
        ProcessSetup::useSoftwareRendering();                                                      \
        ProcessSetup::limitEngineMemory();                                                         \
        SessionBus::startNone();                                                                   \
        QApplication app(argc, argv);                                                              \
        Translations::install();                                                                   \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
