// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

// The rule that tells a helper program that cannot run from a page that
// crashes, apart from the engine. Until a first page has loaded in any view,
// renderers that end one after another, neither normally nor killed, mean
// that the engine's helper program cannot run them, and no view would ever
// show anything. Once a page has loaded, a renderer that ends is the view's
// to recover.
class RendererEndings
{
    Q_DECLARE_TR_FUNCTIONS(RendererEndings)

public:
    // How a renderer ended, as the engine says; Unnamed is a status that Qt
    // has no name for (Qt 6.4's for a renderer it could not start).
    enum class Ending { Normal, Abnormal, Crashed, Killed, Unnamed };

    // How many renderers in a row end that way before the helper program is
    // taken to be unable to run.
    static constexpr int failuresInARow = 2;

    void pageLoaded();

    // Whether this ending shows that the helper program cannot run; true
    // once at most.
    bool helperCannotRun(Ending ending);

    // How a renderer ended, in the words of a sentence's end.
    static QString howItEnded(Ending ending, int exitCode);

private:
    bool m_settled = false;
    int m_failures = 0;
};
