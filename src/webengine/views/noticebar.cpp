// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "noticebar.h"

#include "widgets/wrappinglabel.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

// Lays named lines of text over the top of a view, as a child widget that sets its own geometry. A
// line has to be added before it can be shown. Showing or hiding one, a resize of the view and a
// layout request all lead to fit(), which sizes and raises the bar or hides it. The input handlers
// accept their events, so that Qt does not pass them on to the view.
NoticeBar::NoticeBar(QWidget *view)
    : QWidget(view)
    , m_view(view)
{
    setObjectName(QStringLiteral("noticeBar"));
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    // The lines stand in the order they were added, whichever shows first; a
    // hidden one takes no room.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    hide();
    view->installEventFilter(this);
}

void NoticeBar::addLine(const QString &name)
{
    // line() returns the first match, so a second label of the same name could never be reached.
    Q_ASSERT(!line(name));
    auto *label = new WrappingLabel(this);
    label->setObjectName(name);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setContentsMargins(2, 2, 2, 2);
    label->hide();
    layout()->addWidget(label);
    m_lines.push_back(label);
}

WrappingLabel *NoticeBar::line(const QString &name) const
{
    const auto it = std::find_if(m_lines.begin(), m_lines.end(), [&name](WrappingLabel *label) {
        return label->objectName() == name;
    });
    // For an unknown name this is null, which hideLine() takes as nothing to do.
    return it != m_lines.end() ? *it : nullptr;
}

void NoticeBar::showLine(const QString &name, const QString &text)
{
    WrappingLabel *label = line(name);
    Q_ASSERT(label);
    if (!label)
        return;
    label->setText(text);
    label->show();
    fit();
}

void NoticeBar::hideLine(const QString &name)
{
    WrappingLabel *label = line(name);
    if (label && !label->isHidden()) {
        label->hide();
        fit();
    }
}

void NoticeBar::fit()
{
    // isHidden() reads the label's own state. isVisible() would be false for every label while the
    // bar is hidden, and the bar could never come up.
    if (std::all_of(m_lines.begin(), m_lines.end(),
                    [](const WrappingLabel *line) { return line->isHidden(); })) {
        hide();
        return;
    }
    const int width = m_view->width();
    setGeometry(0, 0, width, layout()->totalHeightForWidth(width));
    show();
    raise();
}

bool NoticeBar::event(QEvent *event)
{
    // The text's font or a line's text changed.
    if (event->type() == QEvent::LayoutRequest && !isHidden())
        fit();
    return QWidget::event(event);
}

bool NoticeBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        switch (event->type()) {
        case QEvent::Resize:
            // A hidden bar can wait: fit() reads the view's width afresh when a line is next
            // shown.
            if (!isHidden())
                fit();
            break;
        case QEvent::ChildPolished:
            // The engine puts its widget for the page in anew after a
            // renderer has gone, over whatever was there.
            if (static_cast<QChildEvent *>(event)->child() != this && !isHidden())
                raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A press that a label ignores climbs to the bar as its parent, and stops here.
void NoticeBar::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void NoticeBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void NoticeBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void NoticeBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void NoticeBar::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void NoticeBar::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}
