#include "namebox.h"

#include <QKeyEvent>
#include <QMouseEvent>

NameBox::NameBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void NameBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void NameBox::keyPressEvent(QKeyEvent *event)
{
    quint16 code = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (!event->text().isEmpty())
        code = event->text().at(0).unicode();
    else
        return QLineEdit::keyPressEvent(event); // not a character key

    const quint16 received = code;
    Q_EMIT keyPressed(code);
    if (code == received)
        return QLineEdit::keyPressEvent(event);
    if (code == 0) {
        event->accept();
        return;
    }
    QKeyEvent replaced(event->type(), 0, event->modifiers(), QString(QChar(code)));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}
