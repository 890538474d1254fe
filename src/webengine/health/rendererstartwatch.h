// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "rendererendings.h"

#include <QObject>
#include <QWebEnginePage>

class ErrorReporter;

// Watches the renderers of every view's page and reports a helper program
// that cannot run them (see RendererEndings) as a failure the program cannot
// go on from.
class RendererStartWatch : public QObject
{
    Q_OBJECT

public:
    RendererStartWatch(ErrorReporter &errors, QObject *parent);

    void watch(QWebEnginePage *page);

private:
    void rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);

    ErrorReporter &m_errors;
    RendererEndings m_endings;
};
