// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The download window in the user's language, on the real web engine plugin
// loaded as the program loads it, fed by the sample site: its title, button,
// sizes and percentage while the update comes in, and its title, button
// and message once it is saved, each as the built catalogue of the language
// has it, with sizes and numbers as the language writes them; the window
// keeps its size when the download ends. In a language written right to
// left the bar, which fills from the right, shows its percentage, and the
// message keeps the file's path left to right inside its sentence. Under a
// language without a catalogue (Greek) everything is as written.

#include "enginefixture.h"
#include "testmain.h"

#include <QImage>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTranslator>

class TestDownloadLanguages : public EngineFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startTest(); }
    void cleanup();

    void shouldShowTheDownloadWindowInTheLanguage_data();
    void shouldShowTheDownloadWindowInTheLanguage();
};

void TestDownloadLanguages::cleanup()
{
    endTest();
    Translations::install(QLocale::c());
    QLocale::setDefault(QLocale::c());
}

void TestDownloadLanguages::shouldShowTheDownloadWindowInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Space before the percent sign, after it, before the number, and
    // Arabic's own digits and sign; the other languages written right to
    // left; and a language the program lacks.
    for (const char *language : {"fr", "ja", "tr", "ar", "fa", "he", "el"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestDownloadLanguages::shouldShowTheDownloadWindowInTheLanguage()
{
    QFETCH(QString, language);
    const bool written = language == QLatin1String("el");
    QCOMPARE(Translations::install(QLocale(language)), written ? QString() : language);
    QLocale::setDefault(QLocale(language));
    // The built catalogue, read apart from the program's loading.
    QTranslator catalogue;
    QCOMPARE(catalogue.load(QStringLiteral(":/translations/qel-hs_%1.qm").arg(language)), !written);
    const auto text = [&](const char *context, const char *source, const char *comment = nullptr) {
        const QString translated =
            written ? QString::fromUtf8(source) : catalogue.translate(context, source, comment);
        if (translated.isEmpty())
            qWarning("no translation of %s", source);
        return translated;
    };
    const QLocale locale(language);
    const bool rightToLeft = locale.textDirection() == Qt::RightToLeft;
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = QFileInfo(SampleSite::downloadPath()).fileName();
    m_saveDialog.answer = folder.filePath(name);
    // Slow enough to be seen under way.
    m_site.setThrottle(16 * 1024, 40);
    pressUpdate();
    if (QTest::currentTestFailed())
        return;

    auto *progress =
        m_downloadWindow->findChild<QProgressBar *>(QStringLiteral("downloadProgress"));
    auto *button = m_downloadWindow->findChild<QPushButton *>(QStringLiteral("downloadCancel"));
    auto *status = m_downloadWindow->findChild<QLabel *>(QStringLiteral("downloadStatus"));
    QVERIFY(progress && button && status);
    QCOMPARE(m_downloadWindow->windowTitle(), text("DownloadWidget", "Downloading %1").arg(name));
    QCOMPARE(button->text(), text("DownloadWidget", "Cancel"));
    QELHS_WAIT(progress->value() > 0, EngineTest::stepMs, QStringLiteral("some progress"));
    const int percent = progress->value();
    QCOMPARE(progress->text(), text("DownloadWidget", "%p%", "download progress in percent")
                                   .replace(QLatin1String("%p"), locale.toString(percent)));
    const QString total = locale.formattedDataSize(m_download->totalBytes());
    QVERIFY2(status->text().endsWith(total),
             qPrintable(status->text() + QLatin1String(" / ") + total));
    // The percentage shows on the bar, whether on its empty part or its
    // filled one, as the window's own bar draws it.
    for (const int shown : {23, 77}) {
        QProgressBar bar;
        bar.setStyle(progress->style());
        bar.setFormat(progress->format());
        bar.resize(progress->size());
        bar.setValue(shown);
        QImage withText(bar.size(), QImage::Format_ARGB32);
        bar.render(&withText);
        bar.setTextVisible(false);
        QImage without(bar.size(), QImage::Format_ARGB32);
        bar.render(&without);
        QVERIFY2(withText != without,
                 qPrintable(QStringLiteral("no text on the bar at %1").arg(shown)));
    }
    QCoreApplication::sendPostedEvents();
    const QSize sizeWhileDownloading = m_downloadWindow->size();

    m_site.setThrottle(0, 0);
    const QString saved = text("DownloadWidget", "Saved %1").arg(name);
    QELHS_WAIT(m_downloadWindow->windowTitle() == saved, EngineTest::stepMs,
               QStringLiteral("the window to say \"%1\"; it says \"%2\": %3")
                   .arg(saved, m_downloadWindow->windowTitle(), status->text()));
    QCOMPARE(button->text(), text("DownloadWidget", "Close"));
    QCOMPARE(progress->text(), text("DownloadWidget", "%p%", "download progress in percent")
                                   .replace(QLatin1String("%p"), locale.toString(100)));
    // The path between a left-to-right isolate and its end where the
    // window reads right to left, with no mark anywhere else.
    const QString path = QDir::toNativeSeparators(m_saveDialog.answer);
    QCOMPARE(status->text(), text("DownloadJob", "Saved %1.")
                                 .arg(rightToLeft ? QChar(0x2066) + path + QChar(0x2069) : path));
    // Nothing moves: the message has the room that the progress had.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_downloadWindow->size(), sizeWhileDownloading);
}

QELHS_TEST_MAIN(TestDownloadLanguages)
#include "tst_downloadlanguages.moc"
