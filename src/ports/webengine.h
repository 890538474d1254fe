// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QString;
class QWidget;
class WebView;

// The web engine behind every embedded web view. It is brought up on first
// need, which can take a while.
class WebEngine
{
public:
    WebEngine() = default;
    Q_DISABLE_COPY_MOVE(WebEngine)
    virtual ~WebEngine() = default;

    // Brings the engine up the first time; false, with the reason, when it
    // cannot be had. Later calls answer the same.
    virtual bool load(QString *error) = 0;

    // Makes a view inside parent, once load() has succeeded.
    virtual WebView *createView(QWidget *parent) = 0;
};
