// SPDX-License-Identifier: MIT
#include "downloadwidget.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>

#include <algorithm>

DownloadWidget::DownloadWidget(const QString &destination)
    : QWidget(nullptr, Qt::Window)
    , m_file(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_status(new QLabel(this))
    , m_button(new QPushButton(tr("Cancel"), this))
    , m_fileName(QFileInfo(destination).fileName())
{
    setObjectName(QStringLiteral("downloadWidget"));
    m_progress->setObjectName(QStringLiteral("downloadProgress"));
    m_status->setObjectName(QStringLiteral("downloadStatus"));
    m_button->setObjectName(QStringLiteral("downloadCancel"));
    setWindowTitle(tr("Downloading %1").arg(m_fileName));
    m_file->setText(QDir::toNativeSeparators(destination));
    m_status->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_file);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    // Never smaller than what it says, however many lines that takes.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setMinimumWidth(360);

    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_ended || !m_download)
            close();
        else
            m_download->cancel();
    });
}

void DownloadWidget::follow(QWebEngineDownloadRequest *download)
{
    if (m_download)
        m_download->disconnect(this);
    m_download = download;
    connect(m_download, &QWebEngineDownloadRequest::receivedBytesChanged, this,
            &DownloadWidget::updateWidget);
    connect(m_download, &QWebEngineDownloadRequest::totalBytesChanged, this,
            &DownloadWidget::updateWidget);
    updateWidget();
}

void DownloadWidget::updateWidget()
{
    if (m_ended)
        return;
    const QLocale locale;
    const qint64 received = m_download ? m_download->receivedBytes() : 0;
    const qint64 total = m_download ? m_download->totalBytes() : -1;
    if (total > 0) {
        m_progress->setRange(0, 100);
        m_progress->setValue(int(received * 100 / total));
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
    // larger stays as it is.
    if (layout()) {
        layout()->activate();
        const QSize needed = sizeHint().expandedTo(minimumSizeHint());
        if (needed.height() > height() || needed.width() > width())
            resize(size().expandedTo(needed));
    }
}

void DownloadWidget::showResult(const QString &message, Outcome outcome)
{
    m_ended = true;
    // The bar stays where the transfer got to; a download of unknown size
    // that did not finish shows an empty bar rather than a busy one.
    const qint64 received = m_download ? m_download->receivedBytes() : 0;
    const qint64 total = m_download ? m_download->totalBytes() : -1;
    m_progress->setRange(0, 100);
    if (outcome == Saved)
        m_progress->setValue(100);
    else
        m_progress->setValue(total > 0 ? int(std::min<qint64>(received, total) * 100 / total) : 0);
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
    // Closing the window gives the download up; the engine's report of the
    // cancel removes its partial file.
    if (!m_ended && m_download)
        m_download->cancel();
    QWidget::closeEvent(event);
}
