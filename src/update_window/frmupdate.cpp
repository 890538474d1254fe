// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "frmupdate.h"

#include "config/aboutprogram.h"
#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "desktop/windowhints.h"
#include "updatelayout.h"
#include "widgets/captionrow.h"
#include "widgets/clientarea.h"
#include "widgets/commandbutton.h"
#include "widgets/lineshape.h"
#include "widgets/rectangleshape.h"
#include "widgets/twips.h"
#include "widgets/twipslayout.h"
#include "widgets/webviewhost.h"

#include <QLabel>

namespace {

using TwipsLayout::named;

const QColor darkBlue(0x00, 0x00, 0x40);
const QColor white(0xff, 0xff, 0xff);
// The platform's label text on the white banner, as in the light colour
// scheme that the banner was drawn for.
const QColor bannerText(0x00, 0x00, 0x00);

void paintLabel(QLabel *label, const QColor &background, const QColor &text,
                Qt::Alignment alignment)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setAlignment(alignment);
}

} // namespace

frmUpdate::frmUpdate(const Platform &platform)
    : m_client(new ClientArea(this))
    , cmdClose(named("cmdClose", new CommandButton(m_client)))
    , wb(named("wb", new WebViewHost(platform.webEngine, platform.errors, m_client)))
    , cmdUpdate(named("cmdUpdate", new CommandButton(m_client)))
    , Label2(named("Label2", new QLabel(m_client)))
    , Line1(named("Line1", new LineShape(m_client)))
    , Label6(named("Label6", new QLabel(m_client)))
    , Label1(named("Label1", new QLabel(m_client)))
    , Shape1(named("Shape1", new RectangleShape(m_client)))
{
    setObjectName(QStringLiteral("frmUpdate"));
    // A tool window: small title bar, close box only, no taskbar button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Qt lets a parentless tool window close without ending the program, and
    // setting the flags resets this; the program runs while this is open.
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AboutProgram::updateWindowTitle());
    buildControls();
    // The flags say tool window; on X11 the window manager also needs to be
    // told to leave it off the taskbar.
    WindowHints::keepOffTaskbar(this);

    connect(cmdUpdate, &QPushButton::clicked, this, &frmUpdate::cmdUpdate_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmUpdate::cmdClose_Click);
}

void frmUpdate::buildControls()
{
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setBackgroundColor(darkBlue);
    const QSize clientSize(Twips::toPixels(UpdateLayout::clientWidthTwips),
                           Twips::toPixels(UpdateLayout::clientHeightTwips));
    m_client->setFixedSize(clientSize);
    // With no menu bar, the window is as big as its client area, whose
    // top-left corner is placed on the screen; the user cannot resize it.
    setGeometry(QRect(
        QPoint(Twips::toPixels(UpdateLayout::leftTwips), Twips::toPixels(UpdateLayout::topTwips)),
        clientSize));
    setFixedSize(clientSize);

    TwipsLayout::apply(UpdateLayout::rows(), m_client, staticMetaObject.className());
    // Update and Close, whose captions share one size, once they have their
    // captions and sizes.
    new CaptionRow({cmdUpdate, cmdClose}, this);
    Label2->setText(tr("You'r Version is: %1").arg(AboutProgram::version()));

    paintLabel(Label1, white, bannerText, Qt::AlignCenter);
    Label1->setWordWrap(true);
    paintLabel(Label2, darkBlue, white, Qt::AlignCenter);
    paintLabel(Label6, darkBlue, white, Qt::AlignLeft | Qt::AlignVCenter);
    Line1->setColor(white);
    Shape1->setFillColor(white);

    // Enter presses the button that has the focus, as the space bar does;
    // neither is pressed from elsewhere.
    cmdUpdate->setAutoDefault(true);
    cmdClose->setAutoDefault(true);
    cmdUpdate->setFocus();

    // What a screen reader announces. Buttons and labels announce their text.
    cmdUpdate->setAccessibleDescription(tr("Download the newer version of the program"));
    cmdClose->setAccessibleDescription(tr("Close this window"));
    wb->setAccessibleName(tr("Update notes"));
    wb->setAccessibleDescription(tr("What is new in the newer version"));
    Label1->setAccessibleDescription(tr("Thanks for updating"));
    Label2->setAccessibleDescription(tr("The version of this program"));
    Label6->setAccessibleDescription(tr("Heading of the update notes"));
    Line1->setAccessibleName(tr("Separator"));
    Line1->setAccessibleDescription(tr("A line below the version"));
    Shape1->setAccessibleName(tr("Banner"));
    Shape1->setAccessibleDescription(tr("The white banner behind the thanks"));
}

void frmUpdate::Form_Load()
{
    wb->navigate(ServerAddress::updateNotes(BuildConfig::serverHost()));
}

void frmUpdate::cmdUpdate_Click()
{
    wb->navigate(ServerAddress::download(BuildConfig::serverHost()));
}

void frmUpdate::cmdClose_Click()
{
    close();
}
