// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class NameBox;
class WebViewHost;

// The lookups of one of the lookup window's two panels: from its name box to
// the view below it that shows the player's page. The window's event
// procedures for the panel's name box and Get button hand over to it, so that
// both panels behave alike by construction.
class LookupController : public QObject
{
    Q_OBJECT

public:
    // The controls stay the window's.
    LookupController(NameBox *nameBox, WebViewHost *view, QObject *parent);

    // A click in the name box: the placeholder, and only it, is cleared.
    void clearPlaceholder();
    // A character typed into the name box: the Enter code looks the name up.
    void characterTyped(char16_t codeUnit);
    // Sends the view to the high-score page of the name in the box.
    void lookUp();

Q_SIGNALS:
    // The view has been sent to the page of name, which arrives later.
    void lookingUp(const QString &name);

private:
    NameBox *const m_nameBox;
    WebViewHost *const m_view;
};
