// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The program in each of its languages, in one process: the catalogues are
// installed as the program installs them (Translations::install) one
// language after another, and every window, message and Qt dialog that the
// program shows is checked against the built catalogues, read apart from the
// program (a QTranslator of their own): the windows' controls and menus, the
// credit message, the save dialog with its replace question, where no text
// Qt asks for is left untranslated, right-to-left languages laid out as the
// design note says, and each caption and label fitting its control. Under a
// language without a catalogue (Greek, Swedish) every text, Qt's too, stays
// as written. The same program runs again in German and French
// (QELHS_TEST_LOCALE, made by tests/ownsession.sh), where it checks what the
// start-up installed from the environment.
#include "config/aboutprogram.h"
#include "config/buildconfig.h"
#include "desktop/desktopmessages.h"
#include "desktop/desktopsavedialog.h"
#include "lookup_window/lookuplayout.h"
#include "testmain.h"
#include "update_window/updatelayout.h"
#include "widgets/commandbutton.h"
#include "windowtest.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// Languages that the program has no catalogue for, and Qt's catalogues of
// Debian 12 none either: everything stays as written.
QStringList writtenLanguages()
{
    return {QStringLiteral("el"), QStringLiteral("sv")};
}

// The languages written from right to left.
bool rightToLeft(const QString &language)
{
    return language == QLatin1String("ar") || language == QLatin1String("fa") ||
           language == QLatin1String("he");
}

// A language's catalogues as built, read apart from the program's own
// loading: the program's, built into it, and Qt's qtbase.
class Catalogue
{
public:
    explicit Catalogue(const QString &language)
    {
        if (language.isEmpty())
            return;
        if (!m_own.load(QStringLiteral(":/translations/qel-hs_%1.qm").arg(language)))
            qWarning("the program has no catalogue for %s", qPrintable(language));
        // Qt may have none for the language.
        m_hasQt = m_qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }

    // Whether the program has a catalogue for the language.
    bool exists() const { return !m_own.isEmpty(); }

    // The program's translation of a text; the text as written where the
    // program has no catalogue of the language.
    QString text(const char *context, const char *source, const char *comment = nullptr) const
    {
        if (!exists())
            return QString::fromUtf8(source);
        return m_own.translate(context, source, comment);
    }

    // Whether either catalogue has a translation of the text.
    bool has(const QByteArray &context, const QByteArray &source, const QByteArray &comment) const
    {
        return !m_own.translate(context, source, comment).isEmpty() ||
               (m_hasQt && !m_qt.translate(context, source, comment).isEmpty());
    }

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_hasQt = false;
};

// Every text that Qt or the program asks the catalogues for while it is
// installed; it answers none, so that the catalogues below it answer.
class RecordingTranslator : public QTranslator
{
    Q_OBJECT

public:
    struct Text
    {
        QByteArray context, source, comment;
    };

    QString translate(const char *context, const char *source, const char *comment,
                      int) const override
    {
        const QByteArray key = QByteArray(context) + '\x1f' + source + '\x1f' + comment;
        if (!m_seen.contains(key)) {
            m_seen.insert(key);
            m_texts.push_back({context, source, comment});
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    const std::vector<Text> &texts() const { return m_texts; }

private:
    mutable QSet<QByteArray> m_seen;
    mutable std::vector<Text> m_texts;
};

// What a control, menu or menu item says.
QString textOf(const QObject *object)
{
    // Each kind of object keeps its text under a different accessor, so the casts are tried in
    // turn. The object must not be null, since the fallback at the end dereferences it; callers
    // check the result of findChild first.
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
    // An object of another kind yields its class name instead of an empty string, so that the
    // failed comparison tells what was found.
    return QStringLiteral("(no text: %1)")
        .arg(QString::fromLatin1(object->metaObject()->className()));
}

// The texts of the buttons in a dialog's button box, in their order.
QStringList buttonTexts(const QWidget *dialog)
{
    QStringList texts;
    if (auto *box = dialog->findChild<QDialogButtonBox *>())
        for (const QAbstractButton *button : box->buttons())
            texts << button->text();
    return texts;
}

QImage imageOf(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixels that a button's caption covers, as drawn: those in which the
// button with its caption differs from the same button without one.
QRect captionInk(QPushButton *button)
{
    const QString text = button->text();
    const QImage drawn = imageOf(button);
    button->setText(QString());
    const QImage bare = imageOf(button);
    button->setText(text);
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != bare.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The room inside a button's frame where the style draws its caption.
QRect captionRoomOf(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// The size of the pixels that text covers, drawn in font where nothing cuts
// it off.
QSize inkSize(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 4 * metrics.height(), 4 * metrics.height(),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink.size();
}

// Whether ink of that size is the whole of text in some size of font, no
// larger than font's own: a caption cut off by its room is narrower or lower
// than the whole text is at the size that it was drawn in.
bool isWholeCaption(const QString &text, const QFont &font, const QSize &ink)
{
    for (qreal size = font.pointSizeF(); size >= 4; size -= 0.25) {
        QFont smaller = font;
        smaller.setPointSizeF(size);
        const QSize whole = inkSize(text, smaller);
        if (std::abs(whole.width() - ink.width()) <= 1 &&
            std::abs(whole.height() - ink.height()) <= 1)
            return true;
    }
    return false;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestTranslations : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void shouldInstallTheCataloguesOfTheEnvironmentsLanguage();
    void shouldHaveACatalogueForEachLanguageOfQtsCatalogues();

    void shouldNameTheWindowsControlsAndMenusInEachLanguage_data() { addLanguages(); }
    void shouldNameTheWindowsControlsAndMenusInEachLanguage();
    void shouldShowTheCreditMessageInEachLanguage_data() { addLanguages(); }
    void shouldShowTheCreditMessageInEachLanguage();
    void shouldAskWhereToSaveInEachLanguageWithNoTextLeftOut_data() { addLanguages(); }
    void shouldAskWhereToSaveInEachLanguageWithNoTextLeftOut();
    void shouldWriteRightToLeftLanguagesFromTheRightKeepingTheLayout_data() { addLanguages(); }
    void shouldWriteRightToLeftLanguagesFromTheRightKeepingTheLayout();
    void shouldFitEveryCaptionAndLabelInEachLanguage_data() { addLanguages(); }
    void shouldFitEveryCaptionAndLabelInEachLanguage();

private:
    // One row a language: each of the program's, then those it has none
    // for. The test functions skip them in the runs in German and French,
    // which would only repeat them.
    void addLanguages();
    // Installs the language's catalogues as the program does, with its
    // numbers, and builds the windows afresh in it; false where the program
    // installed another language than the one asked for.
    bool speak(const QString &language);
    // Both windows built in the current language and shown.
    bool showBothWindows();

    QString m_startLanguage;
};

void TestTranslations::initTestCase()
{
    // What the start-up installed from the environment (QELHS_TEST_MAIN):
    // the first test reads it before any other language is installed.
    m_startLanguage = QString::fromLatin1(qgetenv("QELHS_TEST_LOCALE")).section(u'.', 0, 0);
    if (m_startLanguage.isEmpty())
        m_startLanguage = QStringLiteral("C");
}

void TestTranslations::cleanupTestCase()
{
    Translations::install(QLocale::c());
    QLocale::setDefault(QLocale::system());
}

void TestTranslations::addLanguages()
{
    if (!m_startLanguage.startsWith(QLatin1String("C")))
        QSKIP("the languages one by one run in the C.UTF-8 run");
    QTest::addColumn<QString>("language");
    // The catalogues built into the program, qel-hs_de.qm and so on.
    QStringList languages;
    for (const QString &file :
         QDir(QStringLiteral(":/translations"))
             .entryList({QStringLiteral("qel-hs_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(7).chopped(3);
    languages << writtenLanguages();
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

bool TestTranslations::speak(const QString &language)
{
    const QString installed = Translations::install(QLocale(language));
    QLocale::setDefault(QLocale(language));
    WindowTest::cleanup();
    WindowTest::init();
    const QString expected = writtenLanguages().contains(language) ? QString() : language;
    if (installed != expected)
        qWarning("asked for %s, the program installed \"%s\"", qPrintable(language),
                 qPrintable(installed));
    return installed == expected;
}

bool TestTranslations::showBothWindows()
{
    if (!startLookupWindow())
        return false;
    return openUpdateWindow() != nullptr;
}

void TestTranslations::shouldInstallTheCataloguesOfTheEnvironmentsLanguage()
{
    // C.UTF-8 keeps every text as written; de_DE and fr_FR are in German
    // and French, Qt's texts too.
    const QString language = m_startLanguage.startsWith(QLatin1String("C"))
                                 ? QString()
                                 : m_startLanguage.section(u'_', 0, 0);
    const Catalogue catalogue(language);
    QCOMPARE(catalogue.exists(), !language.isEmpty());
    QVERIFY(startLookupWindow());
    QCOMPARE(textOf(m_window->findChild<QMenu *>(QStringLiteral("mnuFile"))),
             catalogue.text("frmQelHS", "File"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             catalogue.text("QPlatformTheme", "Cancel"));
    // A name that a message quotes, in the language's quotation marks.
    const QString quotedName = language == QLatin1String("de") ? QStringLiteral("„Ann“")
                               : language == QLatin1String("fr")
                                   ? QStringLiteral("«\u202fAnn\u202f»")
                                   : QStringLiteral("'Ann'");
    QCOMPARE(Translations::quoted(QStringLiteral("Ann")), quotedName);
    if (!language.isEmpty())
        QVERIFY(catalogue.text("frmQelHS", "File") != QLatin1String("File"));
}

void TestTranslations::shouldHaveACatalogueForEachLanguageOfQtsCatalogues()
{
    // Every language that Qt here has a qtbase catalogue for has one of the
    // program's, so that none comes out mixed.
    const QStringList qtCatalogues = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                         .entryList({QStringLiteral("qtbase_*.qm")}, QDir::Files);
    QVERIFY(!qtCatalogues.isEmpty());
    for (const QString &file : qtCatalogues) {
        const QString language = file.mid(7).chopped(3);
        if (language != QLatin1String("en"))
            QVERIFY2(QFile::exists(QStringLiteral(":/translations/qel-hs_%1.qm").arg(language)),
                     qPrintable(language));
    }
}

void TestTranslations::shouldNameTheWindowsControlsAndMenusInEachLanguage()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    const Catalogue catalogue(language);
    QVERIFY(showBothWindows());

    struct Named
    {
        const char *name;
        const char *context;
        const char *source;
    };
    std::vector<Named> named = {
        {"mnuFile", "frmQelHS", "File"},
        {"mnuCompare", "frmQelHS", "Compare"},
        {"mnuUpdate", "frmQelHS", "Update"},
        {"mnuExit", "frmQelHS", "Exit"},
        {"mnuSites", "frmQelHS", "Websites"},
        {"mnuValtrio", "frmQelHS", "Visit Valtrio"},
        {"mnuTemrick", "frmQelHS", "Visit Temrick's Site"},
        {"mnuCDM", "frmQelHS", "Visit The Cindermarch"},
        {"mnuGrimwarden", "frmQelHS", "Visit Grimwarden"},
    };
    // And every control that the layouts give a text.
    for (const auto &[rows, context] : {std::pair{&LookupLayout::rows(), "frmQelHS"},
                                        std::pair{&UpdateLayout::rows(), "frmUpdate"}})
        for (const TwipsLayout::Row &row : *rows)
            if (row.text)
                named.push_back({row.name, context, row.text});

    QStringList wrong;
    for (const Named &item : named) {
        const QObject *object = control<QObject>(item.name);
        const QString expected = catalogue.text(item.context, item.source);
        if (expected.isEmpty())
            wrong << QStringLiteral("%1: no translation of \"%2\"")
                         .arg(QLatin1String(item.name), QLatin1String(item.source));
        else if (textOf(object) != expected)
            wrong << QStringLiteral("%1 says \"%2\", not \"%3\"")
                         .arg(QLatin1String(item.name), textOf(object), expected);
    }
    const QString version =
        catalogue.text("frmUpdate", "You'r Version is: %1").arg(AboutProgram::version());
    if (textOf(control<QLabel>("Label2")) != version)
        wrong << QStringLiteral("Label2 says \"%1\"").arg(textOf(control<QLabel>("Label2")));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    QCOMPARE(m_updateWindow->window()->windowTitle(),
             catalogue.text("frmUpdate", "[ :: Update Valtrio Software :: ]"));

    // The compare toggle's other caption.
    QTest::mouseClick(control("cmdCompare"), Qt::LeftButton);
    QCOMPARE(control<QAbstractButton>("cmdCompare")->text(), catalogue.text("frmQelHS", "Hide"));
}

void TestTranslations::shouldShowTheCreditMessageInEachLanguage()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    const Catalogue catalogue(language);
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
    // The address left to right inside a sentence read right to left.
    const QString address = BuildConfig::homePageAddress();
    const QString credit =
        catalogue
            .text("frmQelHS", "Qel High Score Lookup was made by Temrick of Valtrio Software - %1")
            .arg(QLocale(language).textDirection() == Qt::RightToLeft
                     ? QChar(0x2066) + address + QChar(0x2069)
                     : address);
    QVERIFY2(text.contains(credit.toHtmlEscaped()), qPrintable(text));
    QCOMPARE(buttons, QStringList{catalogue.text("QPlatformTheme", "OK")});
}

void TestTranslations::shouldAskWhereToSaveInEachLanguageWithNoTextLeftOut()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    const Catalogue catalogue(language);
    // A file of the suggested name is there already, so that the dialog asks
    // whether to replace it, and a folder beside it, whose type the dialog
    // names.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("notes")));
    const QString suggested = folder.filePath(QStringLiteral("qel-update.zip"));
    QFile existing(suggested);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Asked first, it sees every text that Qt and the program look up.
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);

    QString title;
    QString fileNameLabel;
    QStringList dialogButtons;
    QString folderType;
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
            fileNameLabel = label->text();
        dialogButtons = buttonTexts(dialog);
        // The folder's row, once the dialog has read the folder.
        if (auto *model = dialog->findChild<QFileSystemModel *>()) {
            const QString notes = folder.filePath(QStringLiteral("notes"));
            if (!QTest::qWaitFor([&] { return model->index(notes).isValid(); }, 5000))
                qWarning("the dialog did not list the folder");
            folderType = model->type(model->index(notes));
        }
        QTimer::singleShot(0, dialog, [&] {
            auto *box = qobject_cast<QMessageBox *>(modal("question"));
            if (!box)
                return;
            question = box->text();
            questionButtons = buttonTexts(box);
            box->button(QMessageBox::No)->click();
        });
        // Asks whether to replace the file; No keeps the dialog open.
        static_cast<QDialog *>(dialog)->accept();
        dialog->reject();
    });

    DesktopSaveDialog dialog;
    QCOMPARE(dialog.askSavePath(nullptr, suggested), QString());
    QCoreApplication::removeTranslator(&recorder);

    QCOMPARE(title, catalogue.text("DesktopSaveDialog", "Save File"));
    QCOMPARE(fileNameLabel, catalogue.text("QFileDialog", "File &name:"));
    QCOMPARE(dialogButtons, (QStringList{catalogue.text("QFileDialog", "&Save"),
                                         catalogue.text("QPlatformTheme", "Cancel")}));
    QCOMPARE(folderType,
             catalogue.text("QAbstractFileIconProvider", "Folder", "All other platforms"));
    QCOMPARE(question,
             catalogue.text("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                 .arg(QStringLiteral("qel-update.zip")));
    QCOMPARE(questionButtons, (QStringList{catalogue.text("QPlatformTheme", "&Yes"),
                                           catalogue.text("QPlatformTheme", "&No")}));

    // Never a text of English among the language's: every text with a letter
    // that was looked up has a translation in the program's catalogue or in
    // Qt's; where the program has none, no catalogue answered at all.
    QVERIFY(recorder.texts().size() > 20);
    QStringList untranslated;
    QStringList translated;
    for (const RecordingTranslator::Text &text : recorder.texts()) {
        // Qt reads a shortcut by asking for the names of all keys; those
        // that the dialog names come from the catalogues as the others do.
        if (text.context == "QShortcut")
            continue;
        const bool hasLetter = std::any_of(text.source.begin(), text.source.end(),
                                           [](char c) { return std::isalpha(uchar(c)); });
        const QString shown = QCoreApplication::translate(text.context, text.source, text.comment);
        const QString where = QString::fromUtf8(text.context + ": " + text.source);
        if (catalogue.exists() && hasLetter &&
            !catalogue.has(text.context, text.source, text.comment))
            untranslated << where;
        if (!catalogue.exists() && shown != QString::fromUtf8(text.source))
            translated << where;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("left in English: ") +
                                                untranslated.join(QLatin1String(" | "))));
    QVERIFY2(translated.isEmpty(), qPrintable(QStringLiteral("translated, though the program "
                                                             "has no catalogue: ") +
                                              translated.join(QLatin1String(" | "))));
}

void TestTranslations::shouldWriteRightToLeftLanguagesFromTheRightKeepingTheLayout()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    const Qt::LayoutDirection direction = rightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight;
    QVERIFY(showBothWindows());

    // The texts read from the right in their controls and menus.
    QCOMPARE(QApplication::layoutDirection(), direction);
    for (const char *name : {"txtUsername", "cmdGet", "Label2", "Label6"})
        QCOMPARE(control(name)->layoutDirection(), direction);
    QMenuBar *bar = m_window->menuBar();
    const QRect file =
        bar->actionGeometry(m_window->findChild<QMenu *>(QStringLiteral("mnuFile"))->menuAction());
    const QRect sites =
        bar->actionGeometry(m_window->findChild<QMenu *>(QStringLiteral("mnuSites"))->menuAction());
    QVERIFY2(rightToLeft(language) ? file.left() > sites.right() : file.right() < sites.left(),
             qPrintable(rectText(file) + QLatin1String(" and ") + rectText(sites)));

    // The windows keep their layout: every control where the table puts
    // it, in any language.
    for (const auto *rows : {&LookupLayout::rows(), &UpdateLayout::rows()})
        for (const TwipsLayout::Row &row : *rows)
            QCOMPARE(control(row.name)->geometry(), TwipsLayout::pixelRect(row));

    // The compare toggle widens the window to the right, as it does in
    // every language: the first panel stays where it was.
    const QRect first = control("wbHS")->geometry();
    const int width = m_window->width();
    QTest::mouseClick(control("cmdCompare"), Qt::LeftButton);
    QTRY_VERIFY(m_window->width() > width);
    QCOMPARE(control("wbHS")->geometry(), first);
    QVERIFY(control("wbc1")->geometry().left() > first.right());
}

void TestTranslations::shouldFitEveryCaptionAndLabelInEachLanguage()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    QVERIFY(showBothWindows());
    // No button has the focus, whose frame is drawn inside the button.
    control("wbHS")->setFocus();
    control("wb")->setFocus();

    QStringList faults;
    // A caption draws inside the room that the style gives it, and whole:
    // as the whole caption is at some size of the button's font.
    const auto checkCaption = [&](const char *name) {
        auto *button = control<CommandButton>(name);
        QTRY_VERIFY(!button->hasFocus());
        const QRect room = captionRoomOf(button);
        const QRect ink = captionInk(button);
        if (ink.isEmpty() || !room.contains(ink) ||
            !isWholeCaption(button->text(), button->font(), ink.size()))
            faults << QStringLiteral("%1 \"%2\": caption at %3 in room %4")
                          .arg(QLatin1String(name), button->text(), rectText(ink), rectText(room));
    };
    for (const char *name : {"cmdGet", "cmdCompare", "cmdGet2", "cmdUpdate", "cmdClose"})
        checkCaption(name);
    // "Hide" in place of "Compare".
    QTest::mouseClick(control("cmdCompare"), Qt::LeftButton);
    control("wbHS")->setFocus();
    checkCaption("cmdCompare");

    // A label is broken at words and cut off below its height; a name box
    // shows one line, cut off at its width. Each text shown needs no more
    // room than the control has, or than the written text needs.
    std::vector<std::pair<const char *, QString>> written;
    for (const auto *rows : {&LookupLayout::rows(), &UpdateLayout::rows()})
        for (const TwipsLayout::Row &row : *rows)
            if (row.text &&
                (row.kind == TwipsLayout::Kind::Label || row.kind == TwipsLayout::Kind::TextBox))
                written.emplace_back(row.name, QString::fromLatin1(row.text));
    written.emplace_back("Label2",
                         QStringLiteral("You'r Version is: %1").arg(AboutProgram::version()));
    for (const auto &[name, text] : written) {
        QWidget *widget = control(name);
        const QString shown = textOf(widget);
        const QFontMetrics metrics(widget->font());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QRect room = label->contentsRect();
            const auto height = [&](const QString &t) {
                return metrics
                    .boundingRect(QRect(0, 0, room.width(), 10000),
                                  int(label->alignment()) | Qt::TextWordWrap, t)
                    .height();
            };
            if (height(shown) > qMax(room.height(), height(text)))
                faults << QStringLiteral("%1 needs %2 of %3 pixels: %4")
                              .arg(QLatin1String(name))
                              .arg(height(shown))
                              .arg(room.height())
                              .arg(shown);
        } else {
            const int room = widget->contentsRect().width() -
                             2 * widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
            if (metrics.horizontalAdvance(shown) > qMax(room, metrics.horizontalAdvance(text)))
                faults << QStringLiteral("%1 needs %2 of %3 pixels: %4")
                              .arg(QLatin1String(name))
                              .arg(metrics.horizontalAdvance(shown))
                              .arg(room)
                              .arg(shown);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

QELHS_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
