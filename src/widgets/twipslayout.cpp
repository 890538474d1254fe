// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "twipslayout.h"

#include "commandbutton.h"
#include "lineshape.h"
#include "rectangleshape.h"
#include "twips.h"
#include "webviewhost.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

namespace TwipsLayout {

namespace {

// A cast to another class gives null and so false; subclasses of the kind's class pass.
bool isOfKind(QWidget *widget, Kind kind)
{
    switch (kind) {
    case Kind::TextBox:
        return qobject_cast<QLineEdit *>(widget);
    case Kind::CommandButton:
        return qobject_cast<CommandButton *>(widget);
    case Kind::WebView:
        return qobject_cast<WebViewHost *>(widget);
    case Kind::Label:
        return qobject_cast<QLabel *>(widget);
    case Kind::Line:
        return qobject_cast<LineShape *>(widget);
    case Kind::Shape:
        return qobject_cast<RectangleShape *>(widget);
    }
    return false;
}

// The static casts rely on controlOf() having checked the widget against kind. Web views, lines
// and shapes take no text and are passed over.
void setText(QWidget *widget, Kind kind, const QString &text)
{
    if (kind == Kind::TextBox)
        static_cast<QLineEdit *>(widget)->setText(text);
    else if (kind == Kind::CommandButton)
        static_cast<CommandButton *>(widget)->setCaption(text);
    else if (kind == Kind::Label)
        static_cast<QLabel *>(widget)->setText(text);
}

QWidget *controlOf(QWidget *parent, const Row &row)
{
    // Only direct children count, so a control of the same name deeper down is not found.
    auto *control =
        parent->findChild<QWidget *>(QLatin1String(row.name), Qt::FindDirectChildrenOnly);
    if (!control || !isOfKind(control, row.kind))
        qFatal("TwipsLayout: %s has no control %s of the row's kind",
               parent->metaObject()->className(), row.name);
    return control;
}

} // namespace

// Each value is cut to whole pixels by itself: left 100 and width 100 give 6 and 6, so the right
// edge falls at 12, though 200 twips alone give 13.
QRect pixelRect(const Row &row)
{
    return QRect(Twips::toPixels(row.left), Twips::toPixels(row.top), Twips::toPixels(row.width),
                 Twips::toPixels(row.height));
}

void apply(const std::vector<Row> &rows, QWidget *parent, const char *context)
{
    std::vector<std::pair<int, QWidget *>> tabOrder;
    // From the last row up, so that each row lies above the rows after it.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        QWidget *control = controlOf(parent, *row);
        control->setGeometry(pixelRect(*row));
        if (row->text)
            setText(control, row->kind, QCoreApplication::translate(context, row->text));
        // Puts the control above all its siblings so far, so the first row, raised last, ends on
        // top.
        control->raise();
        if (row->tabIndex >= 0)
            tabOrder.emplace_back(row->tabIndex, control);
    }
    // Sorts by index alone; rows that share an index come in no set order.
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    // Links neighbours from the lowest index up: indices 2, 0 and 1 give 0 to 1, then 1 to 2.
    // Fewer than two entries link nothing.
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

// Returns a reference into rows, which must outlive its use; of rows with the same name the first
// is taken.
const Row &row(const std::vector<Row> &rows, const char *name)
{
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const Row &row) { return std::strcmp(row.name, name) == 0; });
    if (it == rows.end())
        qFatal("TwipsLayout: no row %s", name);
    return *it;
}

} // namespace TwipsLayout
