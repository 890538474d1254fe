// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

// A window's controls as a table of rows in twips, in the order of the
// window's layout; each row lies above the rows after it.
namespace TwipsLayout {

enum class Kind { TextBox, CommandButton, WebView, Label, Line, Shape };

struct Row
{
    const char *name;
    Kind kind;
    const char *text; // nullptr where the table sets no text
    int left;
    int top;
    int width;
    int height;
    int tabIndex; // -1 where the control has none
};

// Names a control after its row, for apply() to find it.
template <class W> W *named(const char *name, W *control)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// Gives each of parent's controls the place, size and text (translated in
// context) of the row of its name, stacks them and links the focus in the
// order of the tab indices. A row without a control of its kind is fatal.
void apply(const std::vector<Row> &rows, QWidget *parent, const char *context);

// The row of a control; fatal where there is none.
const Row &row(const std::vector<Row> &rows, const char *name);

// The row's rectangle in logical pixels.
QRect pixelRect(const Row &row);

} // namespace TwipsLayout
