// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class CommandButton;
class NameBox;
class WebViewHost;

// One of the lookup window's two panels: a name box, its Get button and the
// view below them that shows the player's page. The window's event
// procedures for these controls hand over to it, so that both panels behave
// alike by construction.
class LookupPanel : public QObject
{
    Q_OBJECT

public:
    // The controls stay the window's; the panel dresses the name box and the
    // button for their part.
    LookupPanel(NameBox *nameBox, CommandButton *getButton, WebViewHost *view, QObject *parent);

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
