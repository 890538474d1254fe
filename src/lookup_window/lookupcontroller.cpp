// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "lookupcontroller.h"

#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "lookuplayout.h"
#include "widgets/namebox.h"
#include "widgets/webviewhost.h"

// Carries a name from its box to its view: Enter and the Get button both end in lookUp(), which
// reads the box at that moment.
LookupController::LookupController(NameBox *nameBox, WebViewHost *view, QObject *parent)
    : QObject(parent)
    , m_nameBox(nameBox)
    , m_view(view)
{
}

void LookupController::clearPlaceholder()
{
    // The match is with the translated text, so a name already typed survives a click.
    if (m_nameBox->text() == LookupLayout::placeholderText())
        m_nameBox->setText(QString());
}

void LookupController::characterTyped(char16_t codeUnit)
{
    if (codeUnit == NameBox::enterKeyCode)
        lookUp();
}

void LookupController::lookUp()
{
    const QString name = m_nameBox->text();
    // Nothing is checked here: an empty box or an untouched placeholder is looked up too.
    m_view->navigate(ServerAddress::lookup(BuildConfig::serverHost(), name));
    Q_EMIT lookingUp(name);
}
