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
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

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
    // Wide enough for the whole file name where the screen has room for it.
    const QMargins margins = layout->contentsMargins();
    const int wanted =
        m_file->fontMetrics().horizontalAdvance(m_path) + margins.left() + margins.right() + 2;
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
    // Grows at once when the text needs more lines; a window that is already
    // larger stays as it is, and none grows wider than the screen.
    if (layout()) {
        layout()->activate();
        QSize fitting = size().expandedTo(sizeHint().expandedTo(minimumSizeHint()));
        fitting.setWidth(std::min(fitting.width(), screenWidth()));
        if (fitting != size())
            resize(fitting);
    }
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
}
