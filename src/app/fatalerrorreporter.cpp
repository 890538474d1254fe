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
    QMessageBox::critical(nullptr, m_title, reason);
    std::fprintf(stderr, "qel-hs: %s\n", qPrintable(reason));
    std::fflush(nullptr);
    // The failure may come from deep inside an event; nothing of the program
    // runs after it.
    std::_Exit(EXIT_FAILURE);
}
