// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "desktopmessages.h"

#include "config/aboutprogram.h"
#include "programicon.h"

#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// The widest that Qt's message box grows for its text; a line wider than
// this it breaks anywhere, also inside a word. The rule is QMessageBox's own
// hard limit on its width (QMessageBoxPrivate::updateSize() in qtbase): the
// available width of a screen up to 1024 pixels wide, else 480 pixels less
// than that, at most 1000. Qt keeps it private, so it is written out here to
// tell before the box is shown whether the text fits it as one line.
int widestMessageBox(const QScreen *screen)
{
    const int width = screen->availableGeometry().width();
    return width <= 1024 ? width : qMin(width - 480, 1000);
}

// The text without a break inside a word: a word joiner between each two
// characters of a word, so that an address stays whole, while lines can
// still break at the spaces.
QString unbreakableWords(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text.at(i);
        const bool inWord = !text.at(i).isSpace() && i + 1 < text.size() &&
                            !text.at(i + 1).isSpace() && !text.at(i).isHighSurrogate();
        if (inWord)
            result += QChar(0x2060);
    }
    return result;
}

// Puts the text on the box as one line where the screen has room for the
// line, and otherwise wrapped between words only.
void setOneLine(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped()));
    if (box.layout()->totalMinimumSize().width() <= widestMessageBox(box.screen()))
        return;
    box.setTextFormat(Qt::PlainText);
    box.setText(unbreakableWords(text));
}

// Runs a task once, after the watched widget has first been painted, so that
// the user already sees it while the task works.
class AfterFirstPaint : public QObject
{
    Q_OBJECT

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
    QMessageBox box(QMessageBox::NoIcon, m_title, QString(), QMessageBox::Ok);
    box.setWindowIcon(ProgramIcon::icon(AboutProgram::applicationId()));
    setOneLine(box, text);
    if (whileShown)
        new AfterFirstPaint(&box, whileShown);
    box.exec();
}

void DesktopMessages::warn(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, m_title, QString(), QMessageBox::Ok, parent);
    box.setWindowIcon(ProgramIcon::icon(AboutProgram::applicationId()));
    // Wrapped between words only: an address or a program's name such as
    // xdg-open stays whole.
    box.setTextFormat(Qt::PlainText);
    box.setText(unbreakableWords(text));
    box.exec();
}

#include "desktopmessages.moc"
