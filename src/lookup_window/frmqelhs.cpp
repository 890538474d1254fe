// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "frmqelhs.h"

#include "browserlauncher.h"
#include "comparewidth.h"
#include "config/aboutprogram.h"
#include "config/buildconfig.h"
#include "config/serveraddress.h"
#include "desktop/programicon.h"
#include "desktop/systemcolors.h"
#include "lefttoright.h"
#include "lookupcontroller.h"
#include "lookuplayout.h"
#include "messages.h"
#include "update_window/updatewindowinstance.h"
#include "webengine.h"
#include "widgets/captionrow.h"
#include "widgets/clientarea.h"
#include "widgets/commandbutton.h"
#include "widgets/namebox.h"
#include "widgets/twips.h"
#include "widgets/webviewhost.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLayout>
#include <QMenuBar>

namespace {

using TwipsLayout::named;

// Navy on the white that the name boxes were chosen for, in a dark colour
// scheme too.
const QColor nameBoxText(0x00, 0x00, 0x80);
const QColor nameBoxBackground(0xff, 0xff, 0xff);

// A name box in bold typewriter type, navy on white.
void dressNameBox(NameBox *box)
{
    // Where the typewriter face is missing, the desktop's fixed-pitch font
    // stands in.
    QFont font(QStringList{QStringLiteral("Lucida Sans Typewriter"),
                           QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(9.75);
    font.setWeight(QFont::DemiBold);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, nameBoxText);
    palette.setColor(QPalette::Base, nameBoxBackground);
    box->setPalette(palette);
}

} // namespace

frmQelHS::frmQelHS(const Platform &platform, UpdateWindowInstance &updateWindow, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_platform(platform)
    , m_updateWindow(updateWindow)
    , m_client(new ClientArea(this))
    , txtUsername2(named("txtUsername2", new NameBox(m_client)))
    , cmdGet2(named("cmdGet2", new CommandButton(m_client)))
    , cmdCompare(named("cmdCompare", new CommandButton(m_client)))
    , cmdGet(named("cmdGet", new CommandButton(m_client)))
    , txtUsername(named("txtUsername", new NameBox(m_client)))
    , wbHS(named("wbHS", new WebViewHost(platform.webEngine, platform.errors, m_client)))
    , wbc1(named("wbc1", new WebViewHost(platform.webEngine, platform.errors, m_client)))
    , m_left(named("leftLookups", new LookupController(txtUsername, wbHS, this)))
    , m_compare(named("compareLookups", new LookupController(txtUsername2, wbc1, this)))
{
    setObjectName(QStringLiteral("frmQelHS"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AboutProgram::lookupWindowTitle());
    // The lookup window alone carries the program's icon; the update window,
    // a tool window, has none.
    setWindowIcon(ProgramIcon::icon(AboutProgram::applicationId()));
    buildControls();
    buildMenus();
    connectEvents();
}

void frmQelHS::buildControls()
{
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setBackgroundColor(SystemColors::menuText());
    // Controls beyond the right edge are clipped, not rearranged.
    m_client->setFixedSize(Twips::toPixels(LookupLayout::clientWidthTwips),
                           Twips::toPixels(LookupLayout::clientHeightTwips));
    setCentralWidget(m_client);
    // The window is as big as its menu bar and client area, and the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    TwipsLayout::apply(LookupLayout::rows(), m_client, staticMetaObject.className());
    for (NameBox *box : {txtUsername, txtUsername2})
        dressNameBox(box);
    // The row above the views, once its buttons have their captions and sizes.
    new CaptionRow({cmdGet2, cmdCompare, cmdGet}, this);

    // Enter in a name box looks its name up; it presses no button, as Qt
    // gives no button outside a dialog a default.
    describeControls();
    // The first control in the tab order takes the focus when the window
    // opens.
    wbHS->setFocus();
}

void frmQelHS::describeControls()
{
    // What a screen reader announces. The buttons announce their captions.
    txtUsername->setAccessibleName(tr("Player name"));
    txtUsername->setAccessibleDescription(
        tr("Type the name of a player and press Enter to see the player's high scores"));
    txtUsername2->setAccessibleName(tr("Player name to compare"));
    txtUsername2->setAccessibleDescription(
        tr("Type the name of a second player and press Enter to see that player's high "
           "scores beside the first"));
    cmdGet->setAccessibleDescription(tr("Look up the player named in the box on the left"));
    cmdGet2->setAccessibleDescription(tr("Look up the player named in the box on the right"));
    cmdCompare->setAccessibleDescription(
        tr("Show or hide a second panel to compare two players side by side"));
    // The names go on the hosts, which exist from construction on; the views inside them are made
    // later, in Form_Load().
    wbHS->setAccessibleName(tr("High scores"));
    wbHS->setAccessibleDescription(tr("The high-score page of the player looked up on the left"));
    wbc1->setAccessibleName(tr("High scores to compare"));
    wbc1->setAccessibleDescription(tr("The high-score page of the player looked up on the right"));
}

void frmQelHS::buildMenus()
{
    auto addItem = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = named(name, menu->addAction(caption));
        // The items stay where they are on every platform.
        action->setMenuRole(QAction::NoRole);
        return action;
    };

    mnuFile = named("mnuFile", menuBar()->addMenu(tr("File")));
    mnuCompare = addItem(mnuFile, "mnuCompare", tr("Compare"));
    mnuUpdate = addItem(mnuFile, "mnuUpdate", tr("Update"));
    mnuExit = addItem(mnuFile, "mnuExit", tr("Exit"));

    // The Websites menu, in its order: each item's name, its caption and its
    // event procedure, which opens the item's site.
    const struct
    {
        const char *item;
        const char *caption;
        void (frmQelHS::*click)();
    } siteLinks[] = {
        {"mnuValtrio", QT_TRANSLATE_NOOP("frmQelHS", "Visit Valtrio"), &frmQelHS::mnuValtrio_Click},
        {"mnuTemrick", QT_TRANSLATE_NOOP("frmQelHS", "Visit Temrick's Site"),
         &frmQelHS::mnuTemrick_Click},
        {"mnuCDM", QT_TRANSLATE_NOOP("frmQelHS", "Visit The Cindermarch"), &frmQelHS::mnuCDM_Click},
        {"mnuGrimwarden", QT_TRANSLATE_NOOP("frmQelHS", "Visit Grimwarden"),
         &frmQelHS::mnuGrimwarden_Click},
    };
    mnuSites = named("mnuSites", menuBar()->addMenu(tr("Websites")));
    for (const auto &link : siteLinks)
        connect(addItem(mnuSites, link.item, tr(link.caption)), &QAction::triggered, this,
                link.click);
}

void frmQelHS::connectEvents()
{
    connect(txtUsername, &NameBox::clicked, this, &frmQelHS::txtUsername_Click);
    connect(txtUsername, &NameBox::characterTyped, this, &frmQelHS::txtUsername_KeyPress);
    connect(cmdGet, &QPushButton::clicked, this, &frmQelHS::cmdGet_Click);
    connect(txtUsername2, &NameBox::clicked, this, &frmQelHS::txtUsername2_Click);
    connect(txtUsername2, &NameBox::characterTyped, this, &frmQelHS::txtUsername2_KeyPress);
    connect(cmdGet2, &QPushButton::clicked, this, &frmQelHS::cmdGet2_Click);
    connect(cmdCompare, &QPushButton::clicked, this, &frmQelHS::cmdCompare_Click);
    connect(mnuCompare, &QAction::triggered, this, &frmQelHS::mnuCompare_Click);
    connect(mnuUpdate, &QAction::triggered, this, &frmQelHS::mnuUpdate_Click);
    connect(mnuExit, &QAction::triggered, this, &frmQelHS::mnuExit_Click);
}

QString frmQelHS::creditMessage()
{
    return tr("Qel High Score Lookup was made by Temrick of Valtrio Software - %1")
        .arg(leftToRight(BuildConfig::homePageAddress()));
}

// Shows the credit message and uses the time it is up to load the engine, create both views and
// prepare the window. DesktopMessages runs the task after the box's first paint and returns from
// inform() once the box is closed, so the navigations to the blank page follow the message.
void frmQelHS::Form_Load()
{
    // The engine loads while the user reads the message; should it fail, the
    // first navigation below reports why.
    m_platform.messages.inform(creditMessage(), [this] {
        // The reason is not asked for here; WebEnginePluginLoader remembers it and gives it to a
        // later load() that passes a string.
        if (m_platform.webEngine.load(nullptr)) {
            wbc1->createView();
            wbHS->createView();
        }
        // Runs whether or not the engine loaded, since the window is shown in both cases.
        prepareToShow();
    });
    wbc1->navigate(QStringLiteral("about:blank"));
    wbHS->navigate(QStringLiteral("about:blank"));
}

void frmQelHS::prepareToShow()
{
    // Styles, fonts, layout and native window are settled while the message is up.
    ensurePolished();
    // Lays the window out now instead of waiting for the layout request that is otherwise handled
    // later.
    layout()->activate();
    // Called for its effect: asking for the id makes Qt create the native window if there is none
    // yet.
    winId();
}

// This slot and the next two serve the left panel; their counterparts with a 2 in the name do the
// same for the compare panel.
void frmQelHS::txtUsername_Click()
{
    m_left->clearPlaceholder();
}

void frmQelHS::txtUsername_KeyPress(char16_t keyAscii)
{
    m_left->characterTyped(keyAscii);
}

void frmQelHS::cmdGet_Click()
{
    m_left->lookUp();
}

void frmQelHS::txtUsername2_Click()
{
    m_compare->clearPlaceholder();
}

void frmQelHS::txtUsername2_KeyPress(char16_t keyAscii)
{
    m_compare->characterTyped(keyAscii);
}

void frmQelHS::cmdGet2_Click()
{
    m_compare->lookUp();
}

void frmQelHS::cmdCompare_Click()
{
    toggleCompare();
}

// Shares toggleCompare() with the button, so either one can undo what the other did.
void frmQelHS::mnuCompare_Click()
{
    toggleCompare();
}

// Flips between the two widths. With the caption "Compare" the window widens and the caption
// becomes "Hide"; the next call finds another text, narrows the window and sets "Compare" again.
// The caption the button starts with must therefore equal tr("Compare"), or the first click would
// collapse instead of expand.
void frmQelHS::toggleCompare()
{
    // The button's caption alone tells the state; the width goes first.
    const bool expand = cmdCompare->text() == tr("Compare");
    // Left and right borders together: a frame 273 pixels wide around a window of 265 gives 8.
    const int frameWidth = frameGeometry().width() - geometry().width();
    setClientWidth(CompareWidth::clientWidth(expand, frameWidth));
    cmdCompare->setCaption(expand ? tr("Hide") : tr("Compare"));
}

// Changes the fixed width of the client area only; the controls keep their places and are merely
// clipped or uncovered. Activating the layout applies its fixed-size constraint, so the window
// takes the new size at once.
void frmQelHS::setClientWidth(int width)
{
    // Left edge, top edge and height stay; the window follows its client area.
    m_client->setFixedWidth(width);
    layout()->activate();
}

void frmQelHS::mnuUpdate_Click()
{
    m_updateWindow.show();
}

// Leaves the event loop with status 0 without closing the window first, so WA_DeleteOnClose does
// not come into play on this path.
void frmQelHS::mnuExit_Click()
{
    QCoreApplication::exit(0);
}

void frmQelHS::openSite(const QString &address)
{
    m_platform.browser.open(address, this, [this, address](const QString &reason) {
        m_platform.messages.warn(
            this, tr("The site %1 could not be opened: %2.").arg(leftToRight(address), reason));
    });
}

void frmQelHS::mnuValtrio_Click()
{
    openSite(BuildConfig::homePageAddress());
}

void frmQelHS::mnuTemrick_Click()
{
    openSite(ServerAddress::site(BuildConfig::serverHost()));
}

void frmQelHS::mnuCDM_Click()
{
    openSite(BuildConfig::communitySiteAddress());
}

void frmQelHS::mnuGrimwarden_Click()
{
    openSite(BuildConfig::fanSiteAddress());
}
