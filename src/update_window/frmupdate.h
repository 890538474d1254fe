// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// Controls and event handlers keep the form's names (cmdUpdate, cmdClose_Click), the rest Qt's.

#include "platform.h"

#include <QWidget>

class ClientArea;
class CommandButton;
class LineShape;
class QLabel;
class RectangleShape;
class WebViewHost;

// The update window: thanks the user, names the program's version and shows
// the maker's update notes. Update sends its web view to the download of the
// newer version; Close unloads the window. It has no menu bar: its client
// area, in the dark blue of the layout, fills it.
class frmUpdate : public QWidget
{
    Q_OBJECT

public:
    explicit frmUpdate(const Platform &platform);

    // Runs when the window has been built, before it is first shown.
    void Form_Load();

private Q_SLOTS:
    void cmdUpdate_Click();
    void cmdClose_Click();

private:
    void buildControls();

    ClientArea *const m_client;

    CommandButton *const cmdClose;
    WebViewHost *const wb;
    CommandButton *const cmdUpdate;
    QLabel *const Label2;
    LineShape *const Line1;
    QLabel *const Label6;
    QLabel *const Label1;
    RectangleShape *const Shape1;
};
