// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class WrappingLabel;

// A small window for one download: the file, its progress, and a button that
// asks to cancel it, and that closes the window once the download has ended,
// as Escape and Enter do then.
// It is one of the program's windows, which keeps the program running while
// it is open; closing it asks to cancel a download still under way, and
// deletes it. Its title and its bar tell how the download stands; it grows
// in height to fit what it says at its width, never past the screen, and
// keeps its size when the download ends; a long file name is shortened in
// the middle, whole in its tooltip.
class DownloadWidget : public QWidget
{
    Q_OBJECT

public:
    enum Outcome { Saved, Cancelled, Failed };

    explicit DownloadWidget(const QString &destination);

    // total is -1 while the size is not known.
    void showProgress(qint64 received, qint64 total);
    // Shows how the download ended; written is how many bytes reached the
    // file, of total.
    void showResult(const QString &message, Outcome outcome, qint64 written, qint64 total);

Q_SIGNALS:
    void cancelAsked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void setStatus(const QString &text);
    void fitStatus();
    void showFile();
    int screenWidth() const;
    void fitOnScreen();

    QLabel *const m_file;
    QProgressBar *const m_progress;
    WrappingLabel *const m_status;
    QPushButton *const m_button;
    QString m_path;
    QString m_fileName;
    bool m_ended = false;
};
