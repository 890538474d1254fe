#include "fatalerrorreporter.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

FatalErrorReporter::FatalErrorReporter(const QString &title)
    : m_title(title)
{
}

void FatalErrorReporter::raise(const QString &reason)
{
    // On the terminal first, for a start from one and in case no box can
    // be shown.
    std::fprintf(stderr, "qel-hs: %s\n", qPrintable(reason));
    std::fflush(nullptr);
    QMessageBox::critical(nullptr, m_title, reason);
    // The failure may come from deep inside an event; nothing of the program
    // runs after it.
    std::_Exit(EXIT_FAILURE);
}
