// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "fatalerrorreporter.h"

#include "config/aboutprogram.h"
#include "desktop/programicon.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

FatalErrorReporter *reporter = nullptr;
QtMessageHandler previousHandler = nullptr;

void reportFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (type == QtFatalMsg && reporter && app && QThread::currentThread() == app->thread()) {
        // A fatal message while the report is up ends as Qt ends it.
        std::exchange(reporter, nullptr)->raise(message.trimmed());
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

FatalErrorReporter::FatalErrorReporter(const QString &title)
    : m_title(title)
{
}

FatalErrorReporter::~FatalErrorReporter()
{
    if (reporter == this) {
        reporter = nullptr;
        qInstallMessageHandler(previousHandler);
    }
}

void FatalErrorReporter::reportFatalMessages()
{
    reporter = this;
    previousHandler = qInstallMessageHandler(reportFatal);
}

void FatalErrorReporter::raise(const QString &reason)
{
    // On the terminal first, for a start from one and in case no box can
    // be shown.
    std::fprintf(stderr, "%s: %s\n", qPrintable(AboutProgram::programName()), qPrintable(reason));
    std::fflush(nullptr);
    QMessageBox box(QMessageBox::Critical, m_title, reason, QMessageBox::Ok);
    box.setWindowIcon(ProgramIcon::icon(AboutProgram::applicationId()));
    box.exec();
    // The failure may come from deep inside an event; nothing of the program
    // runs after it.
    std::_Exit(EXIT_FAILURE);
}
