// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "downloadwidget.h"

#include "widgets/wrappinglabel.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The bar's percentage where the bar fills from the right, as it does in a
// language written right to left: Qt's Fusion style draws the text in the
// colour for the filled part everywhere but on a part as wide as the filled
// one at the left, so that the percentage, in the middle of the empty part,
// is drawn white on white until the bar is full. Here the text takes the
// filled part's colour on the filled part, at the right, and the text colour
// on the rest.
class ProgressTextStyle : public QProxyStyle
{
    Q_OBJECT

public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
        const bool fromTheRight = bar && (bar->state & State_Horizontal) &&
                                  (bar->direction == Qt::RightToLeft) != bar->invertedAppearance;
        if (element != CE_ProgressBarLabel || !fromTheRight || bar->maximum <= bar->minimum) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect area = bar->rect;
        const qint64 steps = qint64(bar->maximum) - bar->minimum;
        const qint64 done = std::clamp<qint64>(qint64(bar->progress) - bar->minimum, 0, steps);
        const int filledWidth = int(done * area.width() / steps);
        const QRect filled(area.right() + 1 - filledWidth, area.top(), filledWidth, area.height());
        const QTextOption centred(Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignVCenter);
        painter->save();
        painter->setClipRegion(QRegion(area).subtracted(filled));
        painter->setPen(bar->palette.color(QPalette::Text));
        painter->drawText(area, bar->text, centred);
        if (filledWidth > 0) {
            painter->setClipRect(filled);
            painter->setPen(bar->palette.color(QPalette::HighlightedText));
            painter->drawText(area, bar->text, centred);
        }
        painter->restore();
    }
};

} // namespace

DownloadWidget::DownloadWidget(const QString &destination)
    : QWidget(nullptr, Qt::Window)
    , m_file(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_status(new WrappingLabel(this))
    , m_button(new QPushButton(tr("Cancel"), this))
    , m_path(QDir::toNativeSeparators(destination))
    , m_fileName(QFileInfo(destination).fileName())
{
    setObjectName(QStringLiteral("downloadWidget"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_file->setObjectName(QStringLiteral("downloadFile"));
    m_progress->setObjectName(QStringLiteral("downloadProgress"));
    // The percentage as the language writes it: "17 %" in French, "%17" in
    // Turkish; %p is the number, in the locale's digits.
    m_progress->setFormat(tr("%p%", "download progress in percent"));
    auto *progressStyle = new ProgressTextStyle;
    progressStyle->setParent(m_progress);
    m_progress->setStyle(progressStyle);
    m_status->setObjectName(QStringLiteral("downloadStatus"));
    m_button->setObjectName(QStringLiteral("downloadCancel"));
    setWindowTitle(tr("Downloading %1").arg(m_fileName));
    m_file->setToolTip(m_path);
    // The file's line takes the width the window has; it asks for none.
    m_file->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_file->setMinimumHeight(m_file->fontMetrics().height());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_file);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    // Never smaller than what it says, however many lines that takes.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setMinimumWidth(360);
    fitStatus();
    // Wide enough for the whole file name where the screen has room for it,
    // and for the full stop after it in the message at the end, which then
    // takes no more than the two lines kept for it.
    const QMargins margins = layout->contentsMargins();
    const int wanted = m_file->fontMetrics().horizontalAdvance(m_path + QStringLiteral(" .")) +
                       margins.left() + margins.right() + 2;
    resize(std::min(std::max(sizeHint().width(), wanted), screenWidth()), sizeHint().height());
    showFile();

    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_ended)
            close();
        else
            Q_EMIT cancelAsked();
    });
}

int DownloadWidget::screenWidth() const
{
    // The window's frame, once it has one, takes room too.
    const QScreen *place = screen();
    return place ? place->availableGeometry().width() - (frameGeometry().width() - width())
                 : QWIDGETSIZE_MAX;
}

void DownloadWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitOnScreen();
}

void DownloadWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager's frame, which takes room too, is known once the
    // window has been placed.
    QMetaObject::invokeMethod(this, &DownloadWidget::fitOnScreen, Qt::QueuedConnection);
}

void DownloadWidget::fitOnScreen()
{
    if (width() > screenWidth())
        resize(screenWidth(), height());
}

void DownloadWidget::showFile()
{
    m_file->setText(
        m_file->fontMetrics().elidedText(m_path, Qt::ElideMiddle, std::max(m_file->width(), 1)));
}

void DownloadWidget::showProgress(qint64 received, qint64 total)
{
    if (m_ended)
        return;
    const QLocale locale;
    if (total > 0) {
        m_progress->setRange(0, 100);
        m_progress->setValue(int(std::min(received, total) * 100 / total));
        setStatus(tr("%1 of %2")
                      .arg(locale.formattedDataSize(received), locale.formattedDataSize(total)));
    } else {
        m_progress->setRange(0, 0);
        setStatus(tr("%1 received").arg(locale.formattedDataSize(received)));
    }
}

void DownloadWidget::setStatus(const QString &text)
{
    m_status->setText(text);
    fitStatus();
    // Grows at once when the text needs more lines at the window's width; it
    // keeps its width, and a window that is already tall enough stays as it
    // is, so that nothing moves when a longer message takes the place of the
    // progress.
    if (layout()) {
        layout()->activate();
        if (height() < minimumHeight())
            resize(width(), minimumHeight());
    }
}

void DownloadWidget::fitStatus()
{
    // The message has room for two lines of the language's text (its title's)
    // from the start, as the one that says how the download ended, which
    // names the file, mostly takes, and for as many more as it needs at the
    // width the window gives it; no more: the label's own least size is that
    // of a line a few characters wide, which would make the window tall and
    // hollow.
    if (!layout())
        return;
    const QMargins margins = layout()->contentsMargins();
    m_status->setMinimumHeight(
        std::max(m_status->heightForWidth(std::max(width() - margins.left() - margins.right(), 1)),
                 m_status->heightOfLines(2, windowTitle())));
}

void DownloadWidget::showResult(const QString &message, Outcome outcome, qint64 written,
                                qint64 total)
{
    m_ended = true;
    // The bar stays where the transfer got to; a download of unknown size
    // that did not finish shows an empty bar rather than a busy one.
    m_progress->setRange(0, 100);
    if (outcome == Saved)
        m_progress->setValue(100);
    else
        m_progress->setValue(total > 0 ? int(std::clamp<qint64>(written, 0, total) * 100 / total)
                                       : 0);
    switch (outcome) {
    case Saved:
        setWindowTitle(tr("Saved %1").arg(m_fileName));
        break;
    case Cancelled:
        setWindowTitle(tr("Cancelled %1").arg(m_fileName));
        break;
    case Failed:
        setWindowTitle(tr("Failed %1").arg(m_fileName));
        break;
    }
    setStatus(message);
    m_button->setText(tr("Close"));
}

void DownloadWidget::closeEvent(QCloseEvent *event)
{
    // Closing the window gives the download up.
    if (!m_ended)
        Q_EMIT cancelAsked();
    QWidget::closeEvent(event);
}

void DownloadWidget::keyPressEvent(QKeyEvent *event)
{
    // Once the download has ended there is nothing left to do but close, as
    // with a message box; while it runs, a key pressed by chance cancels
    // nothing.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_ended && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            close();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void DownloadWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showFile();
    fitStatus();
}

#include "downloadwidget.moc"
