// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "lookupcontroller.h"

#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "lookuplayout.h"
#include "widgets/namebox.h"
#include "widgets/webviewhost.h"

#include <QFontDatabase>

namespace {

// Navy on the white that the name boxes were chosen for, in a dark colour
// scheme too.
const QColor nameBoxText(0x00, 0x00, 0x80);
const QColor nameBoxBackground(0xff, 0xff, 0xff);

QFont nameBoxFont()
{
    // Where the typewriter face is missing, the desktop's fixed-pitch font
    // stands in.
    QFont font(QStringList{QStringLiteral("Lucida Sans Typewriter"),
                           QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(9.75);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

LookupController::LookupController(NameBox *nameBox, WebViewHost *view, QObject *parent)
    : QObject(parent)
    , m_nameBox(nameBox)
    , m_view(view)
{
    m_nameBox->setFont(nameBoxFont());
    QPalette palette = m_nameBox->palette();
    palette.setColor(QPalette::Text, nameBoxText);
    palette.setColor(QPalette::Base, nameBoxBackground);
    m_nameBox->setPalette(palette);
}

void LookupController::clearPlaceholder()
{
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
    m_view->navigate(ServerAddress::lookup(BuildConfig::serverHost(), name));
    Q_EMIT lookingUp(name);
}
