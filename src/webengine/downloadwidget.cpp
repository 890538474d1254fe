#include "downloadwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>

DownloadWidget::DownloadWidget(const QString &destination)
    : QWidget(nullptr, Qt::Window)
    , m_file(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_status(new QLabel(this))
    , m_button(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("downloadWidget"));
    m_progress->setObjectName(QStringLiteral("downloadProgress"));
    m_status->setObjectName(QStringLiteral("downloadStatus"));
    m_button->setObjectName(QStringLiteral("downloadCancel"));
    // A download's window does not keep the program running by itself.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Downloading %1").arg(QFileInfo(destination).fileName()));
    m_file->setText(QDir::toNativeSeparators(destination));
    m_status->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_file);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(m_button, 0, Qt::AlignRight);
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
        m_status->setText(
            tr("%1 of %2")
                .arg(locale.formattedDataSize(received), locale.formattedDataSize(total)));
    } else {
        m_progress->setRange(0, 0);
        m_status->setText(tr("%1 received").arg(locale.formattedDataSize(received)));
    }
}

void DownloadWidget::showResult(const QString &message, bool saved)
{
    m_ended = true;
    if (saved) {
        m_progress->setRange(0, 100);
        m_progress->setValue(100);
    }
    m_status->setText(message);
    m_button->setText(tr("Close"));
}
