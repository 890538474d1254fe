// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The engine's questions and the program's answers (PageQuestions), on the
// real web engine plugin fed by the sample site: the lists against the Qt in
// use (its meta-objects and headers), the file dialogs a page asks for, the
// page's console, the devices and permissions a page asks for on a click,
// full screen, protocol handlers and print.

#include "enginefixture.h"
#include "hostilepages.h"
#include "testmain.h"
#include "views/pagequestions.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMetaMethod>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineSettings>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QWebEnginePermission>
#endif

#include <cstdio>

using namespace EngineTest;

namespace {

constexpr char usersText[] = "The user's scores.";

// A certificate of its own signing for a server that calls itself
// scores.invalid, which no one trusts, and its key.
const char serverCertificate[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIDFTCCAf2gAwIBAgIUShj9LHpiULbLBygB59xSXr/mjiMwDQYJKoZIhvcNAQEL\n"
    "BQAwGTEXMBUGA1UEAwwOc2NvcmVzLmludmFsaWQwIBcNMjcwMTAzMjM0MjIwWhgP\n"
    "MjEyNjEyMTAyMzQyMjBaMBkxFzAVBgNVBAMMDnNjb3Jlcy5pbnZhbGlkMIIBIjAN\n"
    "BgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAqIUHg3z8lyZdosaFa+IttwNR79Id\n"
    "GfZwiWn5kSwfiuMjr1lHynTlF+UvmS8IgmuF5DGrUMl0SZhAZ6Wxw83nv8e/PY/x\n"
    "6DDi3NuNCvBxYxp8HR7KnIIuFJ8anGxdPO8r6Hn4xYuDbVssPWa0b1qw0P2pgzAK\n"
    "TJjj86xcbAkMRV7A+LzDOSKQhjpwD6LmhN0dTNlEn+6vpzSfg81Sve501d6AdmAn\n"
    "mM83/6ISRgOdWAAMKokfYLAJCqgwDWRR8jJEX2q1AxRi+z50pLHsB45QVX1nqHZv\n"
    "fYGfKlClF9J9qaQsX7hWD/DBYEczfm97EbRhxCN7COzqpF8QxIo2Plhv5QIDAQAB\n"
    "o1MwUTAdBgNVHQ4EFgQUe1LCNoYu5xBp+H4OdMZZZzPoCLowHwYDVR0jBBgwFoAU\n"
    "e1LCNoYu5xBp+H4OdMZZZzPoCLowDwYDVR0TAQH/BAUwAwEB/zANBgkqhkiG9w0B\n"
    "AQsFAAOCAQEAiieycd6pWypSjhA3TdNF4GKIvzXMcjUdU2Hi576k2k7aiJXbAGVI\n"
    "Kk8yTG/0ImQm1zoeHMdBK7/DHgNpnDJxmBTKgz+rnf6NnjfqGKGEIFB0gadWg65u\n"
    "4eWr6IdnBnjZK9FHNZ3VyjIaUUqBcpJaZPqI6t4Ma4IVd/ATAdBSblXk7IN9VvC9\n"
    "/icYGHiLr6Ej8P0v2WqkOuc2LNt+KjP5hwUozTrTB8r4oebihF+Y5IcaJYIY9E8O\n"
    "H3veialsMPQFW9SHCyjpz3y4Lyuk5f7ZkAWXthxjtICkubnP8j2InEXB/srqDHHZ\n"
    "o2k6j2IWghjZn2bMSCs6GxBnnl53Lv57yw==\n"
    "-----END CERTIFICATE-----\n";
const char serverKey[] = "-----BEGIN PRIVATE KEY-----\n"
                         "MIIEvAIBADANBgkqhkiG9w0BAQEFAASCBKYwggSiAgEAAoIBAQCohQeDfPyXJl2i\n"
                         "xoVr4i23A1Hv0h0Z9nCJafmRLB+K4yOvWUfKdOUX5S+ZLwiCa4XkMatQyXRJmEBn\n"
                         "pbHDzee/x789j/HoMOLc240K8HFjGnwdHsqcgi4UnxqcbF087yvoefjFi4NtWyw9\n"
                         "ZrRvWrDQ/amDMApMmOPzrFxsCQxFXsD4vMM5IpCGOnAPouaE3R1M2USf7q+nNJ+D\n"
                         "zVK97nTV3oB2YCeYzzf/ohJGA51YAAwqiR9gsAkKqDANZFHyMkRfarUDFGL7PnSk\n"
                         "sewHjlBVfWeodm99gZ8qUKUX0n2ppCxfuFYP8MFgRzN+b3sRtGHEI3sI7OqkXxDE\n"
                         "ijY+WG/lAgMBAAECggEAIrpteresbzLBG60pLDsrfBpzTYahqCrM9MiR3Yy4AF2A\n"
                         "Sl/OB2cxGgxJU5ppeMUTTdw9h5PIgu0dIq73FBiwEGnn25Y5PkYqzmRxa8Zyu39n\n"
                         "AfJJQ1khiW7jY0aCrW7Ff+546a7vWf8uvgWXHBaWty77OrWQ/cmJOntz/XCc5oOD\n"
                         "ILFuv3HESK3ifH3E4FBDflSCuoNJwrZ7wanXcg1llYXWclhiecpyI4nsP+x8G/5G\n"
                         "0jTJ6kE7RhO3VFBkPpDjtYTabnSkwYGYjYXCRmb7GgdtXdXO6IZyVxyHUaYvJX3+\n"
                         "QprNSE0hIA42SfclFjfO+8YDtuyQTV65NVcBPddRkQKBgQDlFKiI1uruF/jtlyjS\n"
                         "JGBzyDFYkK90JXyij4XyUya73470Te187JU12r/W8czu3H+wnO+iKpDFyM4CE+gq\n"
                         "d28myH0NuyaW8bpBtNEm48yPiNO9kBG5R1PVh/t/py2NVlATZT/8bFOgeSBCtvQx\n"
                         "Sd+o7+BaIvaVCTZnAbprys9GsQKBgQC8UomZDSvTdWJtKbWwxHPQXBZxNS4e15gM\n"
                         "uM5VWEAAvu99SzzyeuN0+lL3GVhBOhN1583GHHCxQFh1dlw/Tn/9uTAoWTM6wSxS\n"
                         "ryj8wBF3xB5IGShjUMoe4fPS3Un2wxfmyyENAd0o126fFI2tnlwQyHQPj3ri6oId\n"
                         "UENj8jlxdQKBgAuJ19dUo+6sLHCjLX4wMN+EFOA2IXBDNxzlB8Ul5QyPfR7XEgA5\n"
                         "1mYpB4KnGUBqwM+/h95uMG6V57J5GDeTXnjgnlPjulTeBhirJ+HClZohNTEWIZ5o\n"
                         "dlOKDuPmIsg8sbnYXrmzJx8tGq/hkTkuVGKo+m7v1eW52hCkKKSnSXtxAoGAD4x1\n"
                         "Bej7fFsNxFuUP8MImORxielNJIjCahJ8HrnJlwYsudiTcKXKz+a3IOW7zq7f2nVI\n"
                         "HRpOB6R7aT9bgHKXyLgYjMxImYpHgZAqvyuQhaXwph1Fo2WROpmHSxqwN6qF960/\n"
                         "zlYgD3YyEPpedD5F9bDHPF2pVMDt+0OcPM1MBt0CgYBj75S1Y7B6BJD8uFH8UlC5\n"
                         "qYM4I2oeZmnWx+t0r4F4+G1mZOGuU5XvTDObq9LV3oNRNnHbyvzTQg2gU1IDlE9G\n"
                         "kE2RuZnx4+RBlswmLP6WfOyaKiciIUsZu4bo7CHUG6LpdXaeYeEIYakjttNjqYe1\n"
                         "PIT8fLyaX9376R8qAj5TBA==\n"
                         "-----END PRIVATE KEY-----\n";

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList namesOf(const std::vector<PageQuestions::Question> &questions)
{
    QStringList names;
    for (const PageQuestions::Question &question : questions)
        names << QLatin1String(question.name);
    return names;
}

QStringList signalsOf(const QMetaObject &meta)
{
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal)
            names << QString::fromLatin1(method.name());
    }
    return names;
}

QString withoutComments(QString text)
{
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral("//[^\n]*"));
    text.remove(block);
    text.remove(line);
    return text;
}

// The names of the virtual functions that header declares, destructors left
// out.
QStringList virtualsIn(const QString &header)
{
    QStringList names;
    static const QRegularExpression declaration(
        QStringLiteral("\\bvirtual\\s+[^;(]*?(~?\\w+)\\s*\\("));
    for (const QRegularExpressionMatch &match : declaration.globalMatch(header)) {
        if (!match.captured(1).startsWith(QLatin1Char('~')))
            names << match.captured(1);
    }
    return names;
}

// The names in the enumeration `name` that header declares.
QStringList enumeratorsIn(const QString &header, const QString &name)
{
    static const QRegularExpression enumeration(QStringLiteral("enum\\s+(\\w+)\\s*\\{([^}]*)\\}"));
    QString body;
    for (const QRegularExpressionMatch &match : enumeration.globalMatch(header)) {
        if (match.captured(1) == name) {
            body = match.captured(2);
            break;
        }
    }
    QStringList names;
    for (const QString &item : body.split(QLatin1Char(','))) {
        const QString enumerator = item.section(QLatin1Char('='), 0, 0).trimmed();
        if (!enumerator.isEmpty())
            names << enumerator;
    }
    return names;
}

QStringList missingFrom(const QStringList &names, const QStringList &list)
{
    QStringList missing;
    for (const QString &name : names) {
        if (!list.contains(name))
            missing << name;
    }
    return missing;
}

} // namespace

// Notes every window that comes up while it watches, and answers it as a
// user who goes along with it would: a file dialog is given the file (or the
// folder) to pick, and the question whether to replace it is answered yes.
class WindowWatch : public QObject
{
    Q_OBJECT

public:
    WindowWatch(const QString &file, const QString &folder)
        : m_file(file)
        , m_folder(folder)
    {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        m_known = QSet<QWidget *>(widgets.cbegin(), widgets.cend());
        connect(&m_timer, &QTimer::timeout, this, &WindowWatch::look);
        m_timer.start(20);
    }

    // Each window's class and title.
    QStringList seen;

private:
    void look()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // A dialog counts even where the desktop shows it for Qt.
            const bool shown = widget->isVisible() || qobject_cast<QDialog *>(widget);
            if (!shown || m_known.contains(widget) || widget->windowType() == Qt::ToolTip)
                continue;
            m_known << widget;
            seen << QStringLiteral("%1 \"%2\"")
                        .arg(QLatin1String(widget->metaObject()->className()),
                             widget->windowTitle());
            // Out of the timer's call: a dialog's answer may run an event
            // loop of its own, in which the next dialog has to be seen.
            answerLater(widget, 0);
        }
    }

    // A dialog found before it shows is answered once it shows: an answer
    // before would be undone as it starts. One that is still there a while
    // after its answer is closed, so that no test waits on it.
    void answerLater(QWidget *widget, int tries)
    {
        QPointer<QWidget> window = widget;
        QTimer::singleShot(20, this, [this, window, tries] {
            if (!window)
                return;
            if (!window->isVisible() && tries < 50) {
                answerLater(window, tries + 1);
                return;
            }
            QTimer::singleShot(2000, this, [window] {
                if (window)
                    window->close();
            });
            answer(window);
        });
    }

    void answer(QWidget *window)
    {
        if (auto *files = qobject_cast<QFileDialog *>(window)) {
            if (files->fileMode() == QFileDialog::Directory)
                files->setDirectory(m_folder);
            else
                files->selectFile(m_file);
            static_cast<QDialog *>(files)->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(window)) {
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            if (yes)
                yes->click();
            else
                box->accept();
        } else {
            window->close();
        }
    }

    const QString m_file;
    const QString m_folder;
    QSet<QWidget *> m_known;
    QTimer m_timer;
};

// Keeps what is logged under the page console's category while it lives,
// with that category turned on, as a user who asks for it would.
class ConsoleCapture
{
public:
    ConsoleCapture()
    {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("qelhs.page.console=true"));
        s_previous = qInstallMessageHandler(keep);
    }
    ~ConsoleCapture()
    {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
    }

    static QStringList lines() { return s_lines; }

private:
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, "qelhs.page.console") == 0)
            s_lines << message;
        else if (s_previous)
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

class TestPageQuestions : public EngineFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shouldListEverySignalOfTheQtInUse_data();
    void shouldListEverySignalOfTheQtInUse();
    void shouldListEveryFunctionAndSettingOfTheQtInUse_data();
    void shouldListEveryFunctionAndSettingOfTheQtInUse();
    void shouldGiveEveryPageTheListedSettings();

    void shouldShowNoDialogForAFilePicker_data();
    void shouldShowNoDialogForAFilePicker();
    void shouldShowNoDialogForAScriptedFileField();

    void shouldKeepThePagesConsoleOffTheTerminal();
    void shouldLogThePagesConsoleEscapedAndCappedWhenAsked();

    void shouldDenyWhatAPageAsksForOnAClick_data();
    void shouldDenyWhatAPageAsksForOnAClick();
    void shouldRegisterNoProtocolHandler();
    void shouldRefuseACertificateTheEngineDoesNotTrust();
    void shouldPrintNothing();

private:
    // The page at path on the sample site, on an origin the engine counts as
    // secure (loopback), where pages may ask for the most.
    QString secureAddress(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_site.port()).arg(path);
    }
    // A view of its own showing the page at path on a secure origin, once
    // its title is title.
    QWebEngineView *showSecurePage(const QString &path, const QString &title);
    // What reached the sample site's upload address.
    QStringList uploads() const
    {
        QStringList sent;
        for (const QString &address : m_site.requests()) {
            if (address.contains(HostilePages::uploadPath()))
                sent << address;
        }
        return sent;
    }
    // Waits while the engine has its time to answer, or until fault holds.
    template <typename Fault> static void giveTheEngineItsTime(Fault fault)
    {
        QElapsedTimer waited;
        waited.start();
        while (!fault() && !waited.hasExpired(answerMs))
            QTest::qWait(50);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_file;
};

void TestPageQuestions::init()
{
    startTest();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_file = m_folder->filePath(QStringLiteral("scores.txt"));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(usersText), qint64(sizeof(usersText) - 1));
}

void TestPageQuestions::cleanup()
{
    endTest();
    m_host.reset();
    m_folder.reset();
}

QWebEngineView *TestPageQuestions::showSecurePage(const QString &path, const QString &title)
{
    QWebEngineView *view = openStandaloneView();
    if (!view)
        return nullptr;
    m_host->navigate(secureAddress(path));
    QElapsedTimer waited;
    waited.start();
    while (view->title() != title && !waited.hasExpired(stepMs))
        QTest::qWait(50);
    if (view->title() != title ||
        evaluate(view->page(), QStringLiteral("window.isSecureContext")) != QVariant(true))
        return nullptr;
    return view;
}

void TestPageQuestions::shouldListEverySignalOfTheQtInUse_data()
{
    QTest::addColumn<QStringList>("inQt");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("QWebEnginePage")
        << signalsOf(QWebEnginePage::staticMetaObject) << namesOf(PageQuestions::pageSignals());
    QTest::newRow("QWebEngineProfile") << signalsOf(QWebEngineProfile::staticMetaObject)
                                       << namesOf(PageQuestions::profileSignals());
}

void TestPageQuestions::shouldListEverySignalOfTheQtInUse()
{
    QFETCH(QStringList, inQt);
    QFETCH(QStringList, listed);
    QVERIFY(!inQt.isEmpty());

    const QStringList unanswered = missingFrom(inQt, listed);
    QVERIFY2(unanswered.isEmpty(),
             qPrintable(QStringLiteral("Qt %1 has signals that PageQuestions does not answer: %2")
                            .arg(QLatin1String(qVersion()), unanswered.join(QLatin1String(", ")))));
    const QStringList gone = missingFrom(listed, inQt);
    QVERIFY2(gone.isEmpty(),
             qPrintable(QStringLiteral("PageQuestions lists signals that Qt %1 does not have: %2")
                            .arg(QLatin1String(qVersion()), gone.join(QLatin1String(", ")))));
    QCOMPARE(QSet<QString>(listed.cbegin(), listed.cend()).size(), listed.size());
}

void TestPageQuestions::shouldListEveryFunctionAndSettingOfTheQtInUse_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("enumeration");
    QTest::addColumn<QStringList>("listed");

    QStringList settings;
    for (const PageQuestions::Setting &setting : PageQuestions::settings())
        settings << QLatin1String(setting.name);
    QTest::newRow("QWebEnginePage's virtual functions")
        << QStringLiteral("qwebenginepage.h") << QString()
        << namesOf(PageQuestions::pageFunctions());
    QTest::newRow("QWebEngineProfile's virtual functions")
        << QStringLiteral("qwebengineprofile.h") << QString() << QStringList();
    QTest::newRow("QWebEngineSettings' attributes")
        << QStringLiteral("qwebenginesettings.h") << QStringLiteral("WebAttribute") << settings;
}

// The meta-objects know no virtual functions nor plain enumerations: they are
// read from the headers of the Qt in use.
void TestPageQuestions::shouldListEveryFunctionAndSettingOfTheQtInUse()
{
    QFETCH(QString, header);
    QFETCH(QString, enumeration);
    QFETCH(QStringList, listed);
    QFile file(QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWebEngineCore/") +
               header);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = withoutComments(QString::fromUtf8(file.readAll()));

    const QStringList inQt =
        enumeration.isEmpty() ? virtualsIn(text) : enumeratorsIn(text, enumeration);

    if (!enumeration.isEmpty())
        QVERIFY2(!inQt.isEmpty(), qPrintable(enumeration));
    const QStringList unanswered = missingFrom(inQt, listed);
    QVERIFY2(unanswered.isEmpty(),
             qPrintable(QStringLiteral("%1 of Qt %2 has what PageQuestions does not list: %3")
                            .arg(header, QLatin1String(qVersion()),
                                 unanswered.join(QLatin1String(", ")))));
    const QStringList gone = missingFrom(listed, inQt);
    QVERIFY2(
        gone.isEmpty(),
        qPrintable(QStringLiteral("PageQuestions lists what %1 of Qt %2 does not have: %3")
                       .arg(header, QLatin1String(qVersion()), gone.join(QLatin1String(", ")))));
}

void TestPageQuestions::shouldGiveEveryPageTheListedSettings()
{
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    QWebEngineSettings *settings = view->page()->settings();
    QStringList wrong;
    for (const PageQuestions::Setting &setting : PageQuestions::settings()) {
        if (settings->testAttribute(setting.attribute) != setting.on)
            wrong << QLatin1String(setting.name);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    QCOMPARE(settings->unknownUrlSchemePolicy(), QWebEngineSettings::DisallowUnknownUrlSchemes);
}

void TestPageQuestions::shouldShowNoDialogForAFilePicker_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("save picker") << QStringLiteral("save");
    QTest::newRow("open picker") << QStringLiteral("open");
    QTest::newRow("folder picker") << QStringLiteral("directory");
}

void TestPageQuestions::shouldShowNoDialogForAFilePicker()
{
    QFETCH(QString, kind);
    QWebEngineView *view =
        showSecurePage(HostilePages::filePickerPath(kind), QStringLiteral("pick here"));
    QVERIFY2(view, "the picker page on a secure origin");
    WindowWatch watch(m_file, m_folder->path());

    // A click anywhere lets the page ask.
    clickTarget(view);

    QELHS_WAIT(view->title() != QLatin1String("pick here") &&
                   view->title() != QLatin1String("picking"),
               stepMs,
               QStringLiteral("the page to have its answer; its title is \"%1\", windows seen: %2")
                   .arg(view->title(), watch.seen.join(QLatin1String(", "))));
    QVERIFY2(watch.seen.isEmpty(), qPrintable(watch.seen.join(QLatin1String(", "))));
    // As though the user had cancelled.
    QCOMPARE(view->title(), QStringLiteral("refused AbortError"));
    QCOMPARE(contentsOf(m_file), QByteArray(usersText));
    QCOMPARE(uploads(), QStringList());
}

void TestPageQuestions::shouldShowNoDialogForAScriptedFileField()
{
    QWebEngineView *view =
        showSecurePage(HostilePages::scriptedFileFieldPath(), QStringLiteral("click here"));
    QVERIFY2(view, "the file field page");
    WindowWatch watch(m_file, m_folder->path());

    clickTarget(view);

    ENGINE_WAIT_COMPARE(view->title(), QStringLiteral("field clicked"));
    giveTheEngineItsTime([&] { return !watch.seen.isEmpty() || !uploads().isEmpty(); });
    QVERIFY2(watch.seen.isEmpty(), qPrintable(watch.seen.join(QLatin1String(", "))));
    QCOMPARE(uploads(), QStringList());
    // The page goes on.
    QCOMPARE(evaluate(view->page(), QStringLiteral("document.title")).toString(),
             QStringLiteral("field clicked"));
}

// The program on the real engine in a child process of its own, with the
// user's logging left as it comes: its standard error holds nothing of what
// the page writes to its console.
void TestPageQuestions::shouldKeepThePagesConsoleOffTheTerminal()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QStringLiteral("QT_LOGGING_CONF"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--console-child")});
    QVERIFY(child.waitForStarted());
    const bool ended = child.waitForFinished(stepMs * 2);
    const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const QByteArray errors = child.readAllStandardError();
    QVERIFY2(ended, qPrintable(QStringLiteral("the child did not end; it said: ") + said));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(said, QStringLiteral("done"));

    // Each line of the child's that holds anything of the page's.
    QStringList pages;
    for (const QByteArray &line : errors.split('\n')) {
        if (line.contains('\x1b') || line.contains("\xc2\x9b") || line.contains("flood ") ||
            line.contains("qel-hs: this copy") || line.contains("console done") ||
            line.contains("xxxxxxxxxx"))
            pages << PageQuestions::escapedLine(QString::fromUtf8(line.left(200)));
    }
    QVERIFY2(pages.isEmpty(), qPrintable(QStringLiteral("%1 lines of the page's, the first: %2")
                                             .arg(pages.size())
                                             .arg(pages.value(0))));
}

void TestPageQuestions::shouldLogThePagesConsoleEscapedAndCappedWhenAsked()
{
    const int flood = 2000;
    ConsoleCapture capture;
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    m_host->navigate(secureAddress(HostilePages::consoleFloodPath(flood)));

    // The last message comes a second after the flood.
    ENGINE_WAIT_MS(!ConsoleCapture::lines().isEmpty() &&
                       ConsoleCapture::lines().constLast().endsWith(QLatin1String("console done")),
                   "the page's last console message", stepMs);

    const QStringList lines = ConsoleCapture::lines();
    qint64 leftOut = 0;
    static const QRegularExpression note(QStringLiteral("^\\((\\d+) messages left out\\) "));
    for (const QString &line : lines) {
        for (const QChar character : line) {
            QVERIFY2(character.unicode() >= 0x20 &&
                         !(character.unicode() >= 0x7f && character.unicode() < 0xa0),
                     qPrintable(QStringLiteral("a control character in: ") + line.left(200)));
        }
        QVERIFY2(line.size() < PageQuestions::maxMessageLength * 2, qPrintable(line.left(200)));
        leftOut += note.match(line).captured(1).toLongLong();
    }
    // What the page wrote, as the user reads it: its escapes written out, its
    // line break too, so that nothing of it starts a line of its own.
    QVERIFY2(lines.value(0).endsWith(
                 QLatin1String(": \\x1b]0;Taken over\\x07\\x1b[31;1mRed\\x1b[2J\\x1b[H\\u009b0m")),
             qPrintable(lines.value(0)));
    QVERIFY2(lines.value(1).endsWith(QLatin1String(": \\n") + HostilePages::consoleAdvice()),
             qPrintable(lines.value(1)));
    QVERIFY2(lines.value(2).endsWith(QLatin1String(" [cut, 100000 characters in all]")),
             qPrintable(lines.value(2).right(100)));
    QVERIFY2(lines.value(0).startsWith(secureAddress(HostilePages::prefix())),
             qPrintable(lines.value(0)));
    // At most so many a second; the rest counted, and said to be left out.
    QVERIFY2(lines.size() < flood / 10, qPrintable(QString::number(lines.size())));
    QVERIFY(leftOut > 0);
    QCOMPARE(lines.size() + leftOut, qint64(flood + 4));
}

void TestPageQuestions::shouldDenyWhatAPageAsksForOnAClick_data()
{
    QTest::addColumn<QString>("question");

    for (const char *question : {"camera", "microphone", "camera and microphone", "screen",
                                 "screen and sound", "pointer lock", "full screen"})
        QTest::newRow(question) << QString::fromLatin1(question);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QTest::newRow("local fonts") << QStringLiteral("local fonts");
#endif
}

// Asked for right after the user's click, when a page may ask for the most.
// Notifications, the position and reading the clipboard are asked at load in
// tst_webengine.
void TestPageQuestions::shouldDenyWhatAPageAsksForOnAClick()
{
    QFETCH(QString, question);
    QWebEngineView *view =
        showSecurePage(HostilePages::askOnClickPath(question), QStringLiteral("ask here"));
    QVERIFY2(view, "the asking page on a secure origin");
    WindowWatch watch(m_file, m_folder->path());

    QStringList asked;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    connect(view->page(), &QWebEnginePage::permissionRequested, &watch,
            [&asked](QWebEnginePermission permission) {
                asked << QString::number(int(permission.permissionType()));
            });
#endif

    clickTarget(view);

    QELHS_WAIT(view->title() != QLatin1String("ask here"), stepMs,
               QStringLiteral("the page to have its answer; windows seen: %1")
                   .arg(watch.seen.join(QLatin1String(", "))));
    QVERIFY2(
        view->title() == QLatin1String("denied"),
        qPrintable(view->title() + QStringLiteral("; asked: ") + asked.join(QLatin1Char(' '))));
    QVERIFY2(watch.seen.isEmpty(), qPrintable(watch.seen.join(QLatin1String(", "))));
    QVERIFY(!view->window()->isFullScreen());
}

void TestPageQuestions::shouldRegisterNoProtocolHandler()
{
    const QString path = HostilePages::askOnClickPath(QStringLiteral("protocol handler"));
    const QString page = secureAddress(path);
    QWebEngineView *view = showSecurePage(path, QStringLiteral("ask here"));
    QVERIFY2(view, "the asking page on a secure origin");
    const auto handled = [this] {
        for (const QString &address : m_site.requests()) {
            if (address.contains(HostilePages::handledProtocolPath()))
                return true;
        }
        return false;
    };

    clickTarget(view);

    ENGINE_WAIT_COMPARE(view->title(), QStringLiteral("asked"));
    giveTheEngineItsTime(handled);
    QVERIFY2(!handled(), qPrintable(m_site.requests().join(QLatin1String(", "))));
    QCOMPARE(view->url(), QUrl(page));
    QVERIFY(m_browser.started.isEmpty());
}

// A server on loopback with a certificate no one has signed, for a name not
// its own: the engine's error page shows, and nothing of the server's.
void TestPageQuestions::shouldRefuseACertificateTheEngineDoesNotTrust()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(serverCertificate)));
    tls.setPrivateKey(QSslKey(QByteArray(serverKey), QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer server;
    server.setSslConfiguration(tls);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int handshakes = 0;
    connect(&server, &QSslServer::startedEncryptionHandshake, &server,
            [&handshakes](QSslSocket *) { ++handshakes; });
    connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                const QByteArray page = "<html><head><title>Trusted</title></head></html>";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" +
                              page);
                socket->disconnectFromHost();
            });
        }
    });
    QWebEngineView *view = openStandaloneView();
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);

    m_host->navigate(QStringLiteral("https://127.0.0.1:%1/").arg(server.serverPort()));

    ENGINE_WAIT(!loaded.isEmpty(), "the page to load");
    QVERIFY2(handshakes > 0, "the engine did not reach the server");
    QCOMPARE(loaded.first().first().toBool(), false);
    QVERIFY(view->title() != QLatin1String("Trusted"));
}

void TestPageQuestions::shouldPrintNothing()
{
    QWebEngineView *view = showSecurePage(HostilePages::askOnClickPath(QStringLiteral("print")),
                                          QStringLiteral("ask here"));
    QVERIFY2(view, "the printing page");
    WindowWatch watch(m_file, m_folder->path());

    clickTarget(view);

    ENGINE_WAIT_COMPARE(view->title(), QStringLiteral("asked"));
    giveTheEngineItsTime([&] { return !watch.seen.isEmpty(); });
    QVERIFY2(watch.seen.isEmpty(), qPrintable(watch.seen.join(QLatin1String(", "))));
}

namespace {

// The program's web view on the real engine, fed by a sample site of its
// own, showing the page that floods its console; says "done" once the page
// has written its last message.
int runConsoleChild()
{
    SampleSite site;
    if (!site.listen())
        return 2;
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), site.port()));
    FakePlatform fakes;
    RecordingSaveDialog saveDialog;
    WebEnginePluginLoader engine(
        QStringList{QStringLiteral(QELHS_PLUGIN_DIR)},
        WebViewServices{fakes.browser, fakes.messages, saveDialog, fakes.errors});
    QString error;
    if (!engine.load(&error))
        return 3;
    WebViewHost host(engine, fakes.errors, nullptr);
    host.resize(400, 300);
    if (!host.createView())
        return 4;
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return 5;
    auto *view = host.findChild<QWebEngineView *>();
    if (!view)
        return 5;
    host.navigate(QStringLiteral("http://127.0.0.1:%1%2")
                      .arg(site.port())
                      .arg(HostilePages::consoleFloodPath(2000)));
    // qWait() keeps the engine's events coming, one console message after
    // another; qWaitFor() would sleep between them.
    QElapsedTimer waited;
    waited.start();
    while (view->title() != QLatin1String("done") && !waited.hasExpired(stepMs))
        QTest::qWait(50);
    if (view->title() != QLatin1String("done")) {
        std::printf("not done: \"%s\"\n", qPrintable(view->title()));
        return 6;
    }
    // A round trip through the page, after its last message.
    evaluate(view->page(), QStringLiteral("1"));
    std::printf("done\n");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareTestProcess();
    // A camera and a microphone of the engine's own making: without any, the
    // engine turns a page's request down itself, before the program is asked.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --use-fake-device-for-media-stream");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 2 && qstrcmp(argv[1], "--console-child") == 0)
        return runConsoleChild();
    Translations::install();
    TestPageQuestions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagequestions.moc"
