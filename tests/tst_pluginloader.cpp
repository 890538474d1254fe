// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The web engine plugin's loader where the plugin cannot be had: the reason
// names what is missing once, and where it was looked for.

#include "desktop/webenginepluginloader.h"
#include "fakes/fakeplatform.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Both tests give a loader its folders and these four recorders, then read the reason that load()
// leaves in its argument. As members the recorders outlive the loaders, which are locals of the
// tests.
class TestPluginLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldNameTheMissingPluginOnceAndTheFoldersLookedIn();
    void shouldNameThePluginFileThatCannotBeLoaded();

private:
    RecordingBrowserLauncher m_browser;
    RecordingMessages m_messages;
    RecordingSaveDialog m_saveDialog;
    RecordingErrorReporter m_errors;
};

void TestPluginLoader::shouldNameTheMissingPluginOnceAndTheFoldersLookedIn()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    // Both folders are empty, so the search has to go through the two of them and fail.
    WebEnginePluginLoader loader({first.path(), second.path()},
                                 {m_browser, m_messages, m_saveDialog, m_errors});

    QString error;
    QVERIFY(!loader.load(&error));
    QCOMPARE(error.count(WebEnginePluginLoader::pluginBaseName()), 1);
    QCOMPARE(error.count(QDir::toNativeSeparators(first.path())), 1);
    QCOMPARE(error.count(QDir::toNativeSeparators(second.path())), 1);
    // Would show a full stop left inside the reason where its parts are joined by semicolons.
    QVERIFY2(!error.contains(QLatin1String(".;")), qPrintable(error));

    // The reason stays the same for every later view.
    QString again;
    // Starts from an empty string, so the equality below shows that a repeated load() fills in the
    // reason again.
    QVERIFY(!loader.load(&again));
    QCOMPARE(again, error);
}

void TestPluginLoader::shouldNameThePluginFileThatCannotBeLoaded()
{
#if !defined(Q_OS_LINUX)
    QSKIP("the stand-in plugin is named as on Linux");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file =
        dir.filePath(QStringLiteral("lib") + WebEnginePluginLoader::pluginBaseName() + ".so");
    QFile broken(file);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The file is there under the right name, but the system cannot load text as a library. It is
    // closed before the loader looks, so the text is on disk by then.
    broken.write("not a library");
    broken.close();
    WebEnginePluginLoader loader({dir.path()}, {m_browser, m_messages, m_saveDialog, m_errors});

    QString error;
    QVERIFY(!loader.load(&error));
    QVERIFY2(error.contains(file), qPrintable(error));
    // A plugin that is present but broken must not be reported as a missing one.
    QVERIFY2(!error.contains(QLatin1String("was not found")), qPrintable(error));
#endif
}

QELHS_TEST_MAIN(TestPluginLoader)
#include "tst_pluginloader.moc"
