// SPDX-License-Identifier: MIT
#pragma once

// Controls and event handlers keep the form's names (cmdUpdate, cmdClose_Click), the rest Qt's.

#include "platform.h"

#include <QWidget>

class CommandButton;
class LineShape;
class QLabel;
class RectangleShape;
class WebViewHost;

// The update window: thanks the user, names the program's version and shows
// the maker's update notes. Update sends its web view to the download of the
// newer version; Close unloads the window.
class frmUpdate : public QWidget
{
    Q_OBJECT

public:
    explicit frmUpdate(const Platform &platform);

    // Runs when the window has been built, before it is first shown.
    void Form_Load();

    // The window's title; the scripts that find the window on a display
    // take it from here too (tools/layoutenv.cpp).
    static QString title();

    // The dark blue of the window's background, which is painted, not put
    // into the palette, so that the buttons keep the platform's colours.
    static QColor backgroundColor();

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void cmdUpdate_Click();
    void cmdClose_Click();

private:
    void buildControls();

    CommandButton *const cmdClose;
    WebViewHost *const wb;
    CommandButton *const cmdUpdate;
    QLabel *const Label2;
    LineShape *const Line1;
    QLabel *const Label6;
    QLabel *const Label1;
    RectangleShape *const Shape1;
};
