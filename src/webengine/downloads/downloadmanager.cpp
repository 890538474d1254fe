// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "downloadmanager.h"

#include "clock.h"
#include "downloadfolders.h"
#include "downloads/downloadjob.h"
#include "downloads/downloadsources.h"
#include "downloads/viewdownloads.h"
#include "partialfile.h"
#include "safefilename.h"
#include "savedialog.h"
#include "views/enginewebview.h"
#include "webaddress.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>

#include <algorithm>

namespace {

// Where the save dialog first looks: the user's download folder, or the home
// folder while there is none. Neither is ever made.
QString proposedFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return !downloads.isEmpty() && QFileInfo(downloads).isDir() ? downloads : QDir::homePath();
}

} // namespace

DownloadManager::DownloadManager(SaveDialog &saveDialog, QObject *parent)
    : QObject(parent)
    , m_saveDialog(saveDialog)
    , m_approvals(Clock::steady())
    , m_sources(new DownloadSources(this))
    , m_folders(new DownloadFolders(this))
{
    PartialFile::removeLeftOvers(
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    connect(m_folders, &DownloadFolders::changed, this, [this] {
        for (DownloadJob *job : jobs())
            job->checkFolder();
    });
}

DownloadManager::~DownloadManager()
{
    // A download still under way when the program ends leaves nothing
    // behind; its job lets go of the folders first, which the QObject tree
    // would delete before it.
    qDeleteAll(jobs());
}

QList<DownloadJob *> DownloadManager::jobs() const
{
    return findChildren<DownloadJob *>(QString(), Qt::FindDirectChildrenOnly);
}

void DownloadManager::addView(EngineWebView *view)
{
    // The engine's own "Save page" makes the user's download folder, even
    // when nothing is saved; this saves the page as its server sent it, as
    // any other download.
    connect(m_sources->add(view), &ViewDownloads::savePageAsked, this, [this, view] {
        const QUrl page = view->url();
        if (!isWebAddress(page))
            return;
        Approval approval;
        approval.url = page;
        const QString title = view->title().isEmpty() ? page.fileName() : view->title();
        askWhereToSave(view, approval,
                       SafeFileName::inFolder(proposedFolder(), title + QStringLiteral(".html")));
    });
}

DownloadJob *DownloadManager::jobFor(quint32 id) const
{
    const QList<DownloadJob *> all = jobs();
    const auto it = std::find_if(all.begin(), all.end(), [id](DownloadJob *job) {
        return job->id() == id && !job->hasEnded();
    });
    return it != all.end() ? *it : nullptr;
}

void DownloadManager::handleRequest(QWebEngineDownloadRequest *request)
{
    // A download the engine starts over comes as a new request for the same
    // download, which keeps its destination and window.
    if (DownloadJob *job = jobFor(request->id())) {
        job->takeOver(request);
        return;
    }
    if (const std::optional<Approval> approval =
            m_approvals.take(request->url(), request->isSavePageDownload())) {
        start(request, *approval);
        return;
    }

    // Only the user starts a download: a page that starts one by itself gets
    // no dialog, and a row of them gets one line in the view.
    ViewDownloads *downloads = request->isSavePageDownload()
                                   ? m_sources->savingView(request)
                                   : m_sources->askingView(request->url());
    if (!downloads) {
        request->cancel();
        if (ViewDownloads *starter = m_sources->refusingView(request->url()))
            starter->showRefused();
        return;
    }
    m_sources->useAsking(downloads, request->url());

    // The engine wants its answer before this returns, and a dialog shown
    // from here would hold the engine up in every view until it closes. So
    // this request goes, unanswered and with nothing written, and the user is
    // asked from the event loop; once a place is chosen, the view asks for
    // the file again, and that request is taken as approved.
    Approval approval;
    approval.url = request->url();
    approval.savePage = request->isSavePageDownload();
    approval.savePageFormat = request->savePageFormat();
    // The server's name for the file is a suggestion only: it never picks the
    // folder.
    const QString name = request->suggestedFileName().isEmpty() ? request->downloadFileName()
                                                                : request->suggestedFileName();
    const QString suggested = SafeFileName::inFolder(proposedFolder(), name);
    request->cancel();
    const QPointer<QWebEngineView> asking = downloads->webView();
    QMetaObject::invokeMethod(
        this, [this, asking, approval, suggested] { askWhereToSave(asking, approval, suggested); },
        Qt::QueuedConnection);
}

void DownloadManager::askWhereToSave(const QPointer<QWebEngineView> &view, Approval approval,
                                     const QString &suggested)
{
    approval.destination = m_saveDialog.askSavePath(view ? view->window() : nullptr, suggested);
    if (approval.destination.isEmpty() || !view)
        return;
    // A saved page is written where it is asked to be, not where its request
    // is told: it is asked to be written under the partial name.
    if (approval.savePage)
        approval.partialPath = PartialFile(approval.destination).path();
    m_approvals.add(approval);
    if (approval.savePage)
        view->page()->save(approval.partialPath,
                           QWebEngineDownloadRequest::SavePageFormat(approval.savePageFormat));
    else
        view->page()->download(approval.url, QFileInfo(approval.destination).fileName());
}

void DownloadManager::start(QWebEngineDownloadRequest *request, const Approval &approval)
{
    const PartialFile file = approval.partialPath.isEmpty()
                                 ? PartialFile(approval.destination)
                                 : PartialFile(approval.destination, approval.partialPath);
    new DownloadJob(request, file, *m_folders, this);
}
