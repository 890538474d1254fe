// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The program in the user's language, with the catalogues installed as the
// program installs them (QELHS_TEST_MAIN): run in C.UTF-8, where every text
// stays as written, and in German and French (QELHS_TEST_LOCALE, made by
// tests/ownsession.sh), where the program's texts and Qt's own dialogs are
// in the locale's language, and each label's text fits as the written one
// does.
#include "config/aboutprogram.h"
#include "config/buildconfig.h"
#include "desktop/desktopmessages.h"
#include "desktop/desktopsavedialog.h"
#include "downloads/downloadwidget.h"
#include "lookup_window/lookuplayout.h"
#include "testmain.h"
#include "update_window/updatelayout.h"
#include "windowtest.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

namespace {

enum class Language { English, German, French };

// The language the test runs in, as it was asked for.
Language language()
{
    const QByteArray locale = qgetenv("QELHS_TEST_LOCALE");
    if (locale.startsWith("de_"))
        return Language::German;
    if (locale.startsWith("fr_"))
        return Language::French;
    return Language::English;
}

// A text as the test's language has it.
QString said(const char *english, const char *german, const char *french)
{
    switch (language()) {
    case Language::German:
        return QString::fromUtf8(german);
    case Language::French:
        return QString::fromUtf8(french);
    case Language::English:
        break;
    }
    return QString::fromUtf8(english);
}

// What a control, menu or menu item of that name says.
QString textOf(const QObject *object)
{
    if (auto *menu = qobject_cast<const QMenu *>(object))
        return menu->title();
    if (auto *action = qobject_cast<const QAction *>(object))
        return action->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(object))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(object))
        return edit->text();
    if (auto *label = qobject_cast<const QLabel *>(object))
        return label->text();
    return QStringLiteral("(no text: %1)")
        .arg(QString::fromLatin1(object->metaObject()->className()));
}

// One of Qt's texts with its no-break spaces as plain ones: Qt's French
// catalogues put one before a colon from Qt 6.8 on.
QString plain(QString text)
{
    return text.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

// The texts of the buttons in a dialog's button box, in their order.
QStringList buttonTexts(const QWidget *dialog)
{
    QStringList texts;
    if (auto *box = dialog->findChild<QDialogButtonBox *>())
        for (const QAbstractButton *button : box->buttons())
            texts << plain(button->text());
    return texts;
}

} // namespace

class TestTranslations : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void shouldNameTheWindowsControlsAndMenusInTheLocalesLanguage_data();
    void shouldNameTheWindowsControlsAndMenusInTheLocalesLanguage();
    void shouldShowTheCreditMessageInTheLocalesLanguage();
    void shouldAskWhereToSaveInTheLocalesLanguage();
    void shouldShowTheDownloadWindowInTheLocalesLanguage();
    void shouldFitEveryLabelAsTheWrittenTextFits_data();
    void shouldFitEveryLabelAsTheWrittenTextFits();
};

void TestTranslations::shouldNameTheWindowsControlsAndMenusInTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const char *english, const char *german,
                        const char *french) {
        QTest::newRow(name) << QString::fromLatin1(name) << said(english, german, french);
    };
    row("mnuFile", "File", "Datei", "Fichier");
    row("mnuCompare", "Compare", "Vergleichen", "Comparer");
    row("mnuUpdate", "Update", "Aktualisieren", "Mettre à jour");
    row("mnuExit", "Exit", "Beenden", "Quitter");
    row("mnuSites", "Websites", "Websites", "Sites web");
    row("mnuValtrio", "Visit Valtrio", "Valtrio besuchen", "Visiter Valtrio");
    row("mnuTemrick", "Visit Temrick's Site", "Temricks Website besuchen",
        "Visiter le site de Temrick");
    row("mnuCDM", "Visit The Cindermarch", "The Cindermarch besuchen", "Visiter The Cindermarch");
    row("mnuGrimwarden", "Visit Grimwarden", "Grimwarden besuchen", "Visiter Grimwarden");
    row("txtUsername", "Username Here", "Name eingeben", "Nom du joueur");
    row("cmdGet", "Get", "Suchen", "Voir");
    row("cmdGet2", "Get", "Suchen", "Voir");
    row("cmdCompare", "Compare", "Vergleichen", "Comparer");
    row("cmdUpdate", "Update", "Aktualisieren", "Mettre à jour");
    row("cmdClose", "Close", "Schließen", "Fermer");
    row("Label6", "Updates:", "Neuerungen:", "Nouveautés :");
    QTest::newRow("Label2") << QStringLiteral("Label2")
                            << said("You'r Version is: %1", "Ihre Version: %1",
                                    "Votre version : %1")
                                   .arg(AboutProgram::version());
}

void TestTranslations::shouldNameTheWindowsControlsAndMenusInTheLocalesLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QVERIFY(startLookupWindow());
    const frmUpdate *update = openUpdateWindow();
    QVERIFY(update);
    const QObject *object = m_window->findChild<QObject *>(name);
    if (!object)
        object = update->findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    QCOMPARE(textOf(object), expected);
    QCOMPARE(update->windowTitle(),
             said("[ :: Update Valtrio Software :: ]", "[ :: Valtrio Software aktualisieren :: ]",
                  "[ :: Mise à jour de Valtrio Software :: ]"));
}

void TestTranslations::shouldShowTheCreditMessageInTheLocalesLanguage()
{
    DesktopMessages messages(AboutProgram::displayName());
    QString title;
    QString text;
    QStringList buttons;

    messages.inform(frmQelHS::creditMessage(), [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        buttons = buttonTexts(box);
        box->accept();
    });

    // The program's name stays as it is in every language.
    QCOMPARE(title, QStringLiteral("Qel High Score Lookup"));
    const QString credit =
        said("Qel High Score Lookup was made by Temrick of Valtrio Software - %1",
             "Qel High Score Lookup wurde von Temrick bei Valtrio Software entwickelt - %1",
             "Qel High Score Lookup a été créé par Temrick de Valtrio Software - %1")
            .arg(BuildConfig::homePageAddress());
    QVERIFY2(text.contains(credit.toHtmlEscaped()), qPrintable(text));
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
}

void TestTranslations::shouldAskWhereToSaveInTheLocalesLanguage()
{
    // A file of the suggested name is there already, so that the dialog asks
    // whether to replace it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString suggested = folder.filePath(QStringLiteral("qel-update.zip"));
    QFile existing(suggested);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    QString title;
    QString fileNameLabel;
    QStringList dialogButtons;
    QString question;
    QStringList questionButtons;
    const auto modal = [](const char *what) {
        QWidget *widget = nullptr;
        if (!QTest::qWaitFor([&] { return (widget = QApplication::activeModalWidget()); }, 5000))
            qWarning("no %s came up", what);
        return widget;
    };
    // The dialog runs its own event loop, from which these look at it.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(modal("save dialog"));
        if (!dialog)
            return;
        title = dialog->windowTitle();
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel")))
            fileNameLabel = plain(label->text());
        dialogButtons = buttonTexts(dialog);
        QTimer::singleShot(0, dialog, [&] {
            auto *box = qobject_cast<QMessageBox *>(modal("question"));
            if (!box)
                return;
            question = plain(box->text());
            questionButtons = buttonTexts(box);
            box->button(QMessageBox::No)->click();
        });
        // Asks whether to replace the file; No keeps the dialog open.
        static_cast<QDialog *>(dialog)->accept();
        dialog->reject();
    });

    DesktopSaveDialog dialog;
    QCOMPARE(dialog.askSavePath(nullptr, suggested), QString());
    QCOMPARE(title, said("Save File", "Datei speichern", "Enregistrer le fichier"));
    // Qt's own texts, from Qt's catalogues.
    QCOMPARE(fileNameLabel, said("File &name:", "Datei&name:", "&Nom de fichier :"));
    QCOMPARE(dialogButtons, (QStringList{said("&Save", "S&peichern", "&Enregistrer"),
                                         said("Cancel", "Abbrechen", "Annuler")}));
    QVERIFY2(question.contains(said("already exists", "existiert bereits", "existe déjà")),
             qPrintable(question));
    QCOMPARE(questionButtons,
             (QStringList{said("&Yes", "&Ja", "&Oui"), said("&No", "&Nein", "&Non")}));
}

void TestTranslations::shouldShowTheDownloadWindowInTheLocalesLanguage()
{
    QPointer<DownloadWidget> window = new DownloadWidget(QStringLiteral("/tmp/qel-update.zip"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *button = window->findChild<QPushButton *>(QStringLiteral("downloadCancel"));
    auto *status = window->findChild<QLabel *>(QStringLiteral("downloadStatus"));
    QVERIFY(button && status);
    QCOMPARE(window->windowTitle(),
             said("Downloading %1", "%1 wird heruntergeladen", "Téléchargement de %1")
                 .arg(QStringLiteral("qel-update.zip")));
    QCOMPARE(button->text(), said("Cancel", "Abbrechen", "Annuler"));

    const QLocale locale;
    window->showProgress(1 << 20, 4 << 20);
    QCOMPARE(status->text(),
             said("%1 of %2", "%1 von %2", "%1 sur %2")
                 .arg(locale.formattedDataSize(1 << 20), locale.formattedDataSize(4 << 20)));
    window->showProgress(1 << 20, -1);
    QCOMPARE(
        status->text(),
        said("%1 received", "%1 empfangen", "%1 reçus").arg(locale.formattedDataSize(1 << 20)));

    window->showResult(QStringLiteral("-"), DownloadWidget::Saved, 4 << 20, 4 << 20);
    QCOMPARE(
        window->windowTitle(),
        said("Saved %1", "%1 gespeichert", "%1 enregistré").arg(QStringLiteral("qel-update.zip")));
    QCOMPARE(button->text(), said("Close", "Schließen", "Fermer"));
    button->click();
    QTRY_VERIFY(window.isNull());
}

void TestTranslations::shouldFitEveryLabelAsTheWrittenTextFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    for (const auto *rows : {&LookupLayout::rows(), &UpdateLayout::rows()})
        for (const TwipsLayout::Row &row : *rows)
            if (row.text &&
                (row.kind == TwipsLayout::Kind::Label || row.kind == TwipsLayout::Kind::TextBox))
                QTest::newRow(row.name)
                    << QString::fromLatin1(row.name) << QString::fromLatin1(row.text);
    QTest::newRow("Label2") << QStringLiteral("Label2")
                            << QStringLiteral("You'r Version is: %1").arg(AboutProgram::version());
}

void TestTranslations::shouldFitEveryLabelAsTheWrittenTextFits()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    if (language() == Language::English)
        QSKIP("the written texts are what is shown");
    QVERIFY(startLookupWindow());
    const frmUpdate *update = openUpdateWindow();
    QVERIFY(update);
    QWidget *control = m_window->findChild<QWidget *>(name);
    if (!control)
        control = update->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    const QString shown = textOf(control);
    const QFontMetrics metrics(control->font());

    // A label is broken at words and cut off below its height; a name box
    // shows one line, cut off at its width. The text shown needs no more
    // room than the control has, or than the written text needs.
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const QRect room = label->contentsRect();
        const auto height = [&](const QString &text) {
            return metrics
                .boundingRect(QRect(0, 0, room.width(), 10000),
                              int(label->alignment()) | Qt::TextWordWrap, text)
                .height();
        };
        QVERIFY2(height(shown) <= qMax(room.height(), height(written)),
                 qPrintable(QStringLiteral("%1 needs %2 of %3 pixels: %4")
                                .arg(name)
                                .arg(height(shown))
                                .arg(room.height())
                                .arg(shown)));
    } else {
        const int room = control->contentsRect().width() -
                         2 * control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
        QVERIFY2(metrics.horizontalAdvance(shown) <= qMax(room, metrics.horizontalAdvance(written)),
                 qPrintable(QStringLiteral("%1 needs %2 of %3 pixels: %4")
                                .arg(name)
                                .arg(metrics.horizontalAdvance(shown))
                                .arg(room)
                                .arg(shown)));
    }
}

QELHS_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
