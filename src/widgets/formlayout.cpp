/*
 * Lays out widgets from a table by matching them to rows by position, so the nth widget takes the
 * name, pixel geometry and text of the nth row. Tab indices are gathered during that pass and
 * linked only after sorting, since rows follow the stacking order instead.
 */
#include "formlayout.h"

#include "twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace FormLayout {

namespace {

void setText(QWidget *widget, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
}

} // namespace

QRect pixelRect(const Row &row)
{
    return QRect(Twips::toPixels(row.left), Twips::toPixels(row.top), Twips::toPixels(row.width),
                 Twips::toPixels(row.height));
}

void apply(const std::vector<Row> &rows, std::initializer_list<QWidget *> widgets)
{
    // The loop steps through widgets once for each row without looking for their end, so both
    // lists must be equally long.
    Q_ASSERT(rows.size() == widgets.size());
    std::vector<std::pair<int, QWidget *>> tabOrder;
    auto widget = widgets.begin();
    for (const Row &row : rows) {
        QWidget *w = *widget++;
        w->setObjectName(QString::fromLatin1(row.name));
        w->setGeometry(pixelRect(row));
        if (row.text)
            setText(w, QString::fromUtf8(row.text));
        // Later rows lie above earlier ones.
        w->raise();
        if (row.tabIndex >= 0)
            tabOrder.emplace_back(row.tabIndex, w);
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    // Each call puts one widget after its predecessor, so the pairs go in rising order: indices 2,
    // 0, 1 link 0 to 1, then 1 to 2.
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

const Row *find(const std::vector<Row> &rows, const QString &name)
{
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const Row &row) { return name == QLatin1String(row.name); });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace FormLayout
