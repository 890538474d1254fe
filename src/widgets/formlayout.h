#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <vector>

// A window's controls as a table, in twips, in the order the window creates
// them (which is also their stacking order, the first at the bottom).
namespace FormLayout {

enum class Kind { TextBox, CommandButton, WebView, Label, Line, Shape };

struct Row
{
    const char *name;
    Kind kind;
    const char *text; // nullptr where the control has no text
    int left;
    int top;
    int width;
    int height;
    int tabIndex; // -1 where the control has none
};

// Gives each widget the name, place, size and text of its row; widgets are
// in the same order as rows. Then links the widgets that take the focus in
// the order of their tab indices.
void apply(const std::vector<Row> &rows, std::initializer_list<QWidget *> widgets);

// Row by control name; nullptr when there is none.
const Row *find(const std::vector<Row> &rows, const QString &name);

// The row's rectangle in logical pixels.
QRect pixelRect(const Row &row);

} // namespace FormLayout
