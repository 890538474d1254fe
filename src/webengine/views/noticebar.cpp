// SPDX-License-Identifier: MIT
#include "noticebar.h"

#include "views/wrappinglabel.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

QString nameOf(NoticeBar::Notice notice)
{
    switch (notice) {
    case NoticeBar::Notice::Stuck:
        return QStringLiteral("stuckNotice");
    case NoticeBar::Notice::RefusedDownload:
        return QStringLiteral("refusedDownload");
    }
    return QString();
}

} // namespace

NoticeBar::NoticeBar(QWidget *view)
    : QWidget(view)
    , m_view(view)
    , m_lines(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("noticeBar"));
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(0);
    hide();
    view->installEventFilter(this);
}

void NoticeBar::showNotice(Notice notice, const QString &text)
{
    WrappingLabel *label = line(notice);
    label->setText(text);
    label->show();
    fit();
}

void NoticeBar::hideNotice(Notice notice)
{
    if (auto *label = findChild<WrappingLabel *>(nameOf(notice), Qt::FindDirectChildrenOnly)) {
        label->hide();
        fit();
    }
}

WrappingLabel *NoticeBar::line(Notice notice)
{
    const QString name = nameOf(notice);
    if (auto *label = findChild<WrappingLabel *>(name, Qt::FindDirectChildrenOnly))
        return label;
    auto *label = new WrappingLabel(this);
    label->setObjectName(name);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setContentsMargins(2, 2, 2, 2);
    // The lines stand in the order of the notices, whichever came first.
    m_lines->insertWidget(notice == Notice::Stuck ? 0 : -1, label);
    return label;
}

void NoticeBar::fit()
{
    bool any = false;
    for (int i = 0; i < m_lines->count(); ++i)
        any = any || !m_lines->itemAt(i)->widget()->isHidden();
    if (!any) {
        hide();
        return;
    }
    const int width = m_view->width();
    setGeometry(0, 0, width, m_lines->totalHeightForWidth(width));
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
