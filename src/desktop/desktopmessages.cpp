#include "desktopmessages.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// Runs a task once, after the watched widget has first been painted, so that
// the user already sees it while the task works.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *watched, std::function<void()> task)
        : QObject(watched)
        , m_task(std::move(task))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_task) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [task = std::move(m_task)] { task(); });
            m_task = {};
        }
        return false;
    }

private:
    std::function<void()> m_task;
};

} // namespace

DesktopMessages::DesktopMessages(const QString &title)
    : m_title(title)
{
}

void DesktopMessages::inform(const QString &text, const std::function<void()> &whileShown)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok);
    if (whileShown)
        new AfterFirstPaint(&box, whileShown);
    box.exec();
}

void DesktopMessages::warn(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, m_title, text);
}
