// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QWebEnginePage>

class ErrorReporter;

// Tells a helper program that cannot run from a page that crashes. Until a
// first page has loaded in any view, renderers that end one after another,
// neither normally nor killed, mean that the engine's helper program cannot
// run them: no view would ever show anything, so that is reported as a
// failure the program cannot go on from. Once a page has loaded, a renderer
// that ends is the view's to recover.
class RendererStartWatch : public QObject
{
public:
    RendererStartWatch(ErrorReporter &errors, QObject *parent);

    void watch(QWebEnginePage *page);

    // How many renderers in a row end that way before it is reported.
    static constexpr int failuresInARow = 2;

private:
    void rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);

    ErrorReporter &m_errors;
    bool m_pageLoaded = false;
    int m_failures = 0;
};
