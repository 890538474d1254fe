// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// Controls and event handlers keep the form's names (txtUsername, cmdGet_Click), the rest Qt's.

#include "platform.h"

#include <QMainWindow>

class ClientArea;
class CommandButton;
class LookupController;
class NameBox;
class QAction;
class QMenu;
class UpdateWindowInstance;
class WebViewHost;

// The lookup window: two lookup panels side by side, of which the compare
// panel comes into view when the compare toggle widens the window.
class frmQelHS : public QMainWindow
{
    Q_OBJECT

public:
    frmQelHS(const Platform &platform, UpdateWindowInstance &updateWindow,
             QWidget *parent = nullptr);

    // Start-up: the credit message, then both web views sent to a blank page.
    // Runs once, before the window is first shown.
    void Form_Load();

    // One line crediting the author, with the home page address.
    static QString creditMessage();

private Q_SLOTS:
    void txtUsername_Click();
    void txtUsername_KeyPress(char16_t keyAscii);
    void cmdGet_Click();
    void txtUsername2_Click();
    void txtUsername2_KeyPress(char16_t keyAscii);
    void cmdGet2_Click();
    void cmdCompare_Click();
    void mnuCompare_Click();
    void mnuUpdate_Click();
    void mnuExit_Click();
    void mnuValtrio_Click();
    void mnuTemrick_Click();
    void mnuCDM_Click();
    void mnuGrimwarden_Click();

private:
    void buildControls();
    void describeControls();
    void buildMenus();
    void connectEvents();
    void prepareToShow();

    void toggleCompare();
    void setClientWidth(int width);
    // Opens a site of the Websites menu in the desktop's browser.
    void openSite(const QString &address);

    const Platform m_platform;
    UpdateWindowInstance &m_updateWindow;
    ClientArea *const m_client;

    NameBox *const txtUsername2;
    CommandButton *const cmdGet2;
    CommandButton *const cmdCompare;
    CommandButton *const cmdGet;
    NameBox *const txtUsername;
    WebViewHost *const wbHS;
    WebViewHost *const wbc1;

    // The lookups of the left panel and of the compare panel, to which their
    // controls' event procedures hand over.
    LookupController *const m_left;
    LookupController *const m_compare;

    QMenu *mnuFile = nullptr;
    QAction *mnuCompare = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuSites = nullptr;
};
