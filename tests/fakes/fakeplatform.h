// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// Recording stand-ins for the platform's adapters, for tests of windows.

#include "browserlauncher.h"
#include "errorreporter.h"
#include "messages.h"
#include "platform.h"
#include "savedialog.h"
#include "webengine.h"
#include "webview.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <stdexcept>

// A web view that only notes where it was sent; a test brings its pages in
// with arrive().
// Header-only and without signals, slots or casts to it, so without Q_OBJECT:
// that would need every test that includes it to run moc on this header.
class RecordingWebView : public QWidget, public WebView // clazy:exclude=missing-qobject-macro
{
public:
    RecordingWebView(QWidget *parent, QList<QPair<QString, QString>> &log,
                     const std::function<void(QWidget *)> &onNavigate)
        : QWidget(parent)
        , m_log(log)
        , m_onNavigate(onNavigate)
    {
        // Takes the focus as a real view does.
        setFocusPolicy(Qt::StrongFocus);
    }

    QWidget *widget() override { return this; }

    void navigate(const QString &address) override
    {
        m_log.append({parentWidget()->objectName(), address});
        if (m_onNavigate)
            m_onNavigate(this);
    }

    void onArrival(ArrivalHandler handler) override { m_arrival = std::move(handler); }

    // A page comes in, or could not be loaded, as the engine would report it.
    void arrive(bool loaded, const QString &title)
    {
        if (m_arrival)
            m_arrival(loaded, title);
    }

private:
    QList<QPair<QString, QString>> &m_log;
    const std::function<void(QWidget *)> &m_onNavigate;
    ArrivalHandler m_arrival;
};

// The engine: loads at once, or fails with failure.
class RecordingWebViews : public WebEngine
{
public:
    bool load(QString *error) override
    {
        if (!failure.isEmpty() && error)
            *error = failure;
        return failure.isEmpty();
    }

    WebView *createView(QWidget *parent) override
    {
        ++viewsCreated;
        return new RecordingWebView(parent, navigations, onNavigate);
    }

    // Navigations of every view, in order: (the view's place, address).
    QList<QPair<QString, QString>> navigations;
    QString failure;
    int viewsCreated = 0;
    // Runs after each navigation, with the view.
    std::function<void(QWidget *)> onNavigate;
};

class RecordingMessages : public Messages
{
public:
    void inform(const QString &text, const std::function<void()> &whileShown) override
    {
        informed << text;
        if (onInform)
            onInform();
        if (whileShown)
            whileShown();
    }

    void warn(QWidget *, const QString &text) override { warnings << text; }

    QStringList informed;
    QStringList warnings;
    std::function<void()> onInform;
};

class RecordingBrowserLauncher : public BrowserLauncher
{
public:
    void open(const QString &address, QObject *, const Failure &failed) override
    {
        started << address;
        if (!failure.isEmpty())
            failed(failure);
    }

    // The addresses opened, in order.
    QStringList started;
    QString failure;
};

// An exception, thrown by value and caught by reference: it is copied on
// purpose, and nothing derives from it.
struct RunTimeErrorRaised final : std::runtime_error // clazy:exclude=copyable-polymorphic
{
    using std::runtime_error::runtime_error;
};

// Stands in for the report that ends the program: the test sees the reason
// and the procedure stops where the program would.
class RecordingErrorReporter : public ErrorReporter
{
public:
    void raise(const QString &reason) override
    {
        reasons << reason;
        throw RunTimeErrorRaised(reason.toStdString());
    }

    QStringList reasons;
};

class RecordingSaveDialog : public SaveDialog
{
public:
    QString askSavePath(QWidget *, const QString &suggestedPath) override
    {
        suggested << suggestedPath;
        return answer;
    }

    QStringList suggested;
    QString answer;
};

struct FakePlatform
{
    RecordingWebViews webViews;
    RecordingMessages messages;
    RecordingBrowserLauncher browser;
    RecordingErrorReporter errors;

    Platform platform() { return Platform{webViews, messages, browser, errors}; }
};
