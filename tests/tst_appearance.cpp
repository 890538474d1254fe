// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// How the windows look whatever the desktop's colour scheme and font: the
// controls in the platform's own colours on the windows' backgrounds, fixed
// colours that keep their contrast in a dark scheme, captions that fit their
// buttons, the icon, and the credit message on one line.

#include "config/aboutprogram.h"
#include "config/buildconfig.h"
#include "desktop/desktopmessages.h"
#include "desktop/systemcolors.h"
#include "testmain.h"
#include "widgets/clientarea.h"
#include "widgets/commandbutton.h"
#include "widgets/namebox.h"
#include "windowtest.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <cmath>

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor &color)
{
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark colour scheme, as a desktop's "dark" or "darker" one sets it.
QPalette darkPalette()
{
    QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    return palette;
}

// The outermost ring of pixels of an image.
QList<QRgb> frameOf(const QImage &image)
{
    QList<QRgb> ring;
    for (int x = 0; x < image.width(); ++x)
        ring << image.pixel(x, 0) << image.pixel(x, image.height() - 1);
    for (int y = 1; y < image.height() - 1; ++y)
        ring << image.pixel(0, y) << image.pixel(image.width() - 1, y);
    return ring;
}

QImage imageOf(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The update window's background, as laid out.
const QColor darkBlue(0x00, 0x00, 0x40);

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
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != bare.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The size of the pixels that the caption of button covers in font where
// nothing cuts it off: on a plain button larger by four lines each way.
QSize uncutInkSize(const QPushButton *button, const QFont &font)
{
    QWidget window;
    auto *plain = new QPushButton(button->text(), &window);
    plain->setFont(font);
    const int line = QFontMetrics(font, button).height();
    // Grown by the same even amount both ways, so the caption's centre moves
    // by whole pixels and its letters are drawn alike.
    plain->setGeometry(QRect(QPoint(0, 0), button->size() + QSize(4 * line, 4 * line)));
    return captionInk(plain).size();
}

QString describe(const QString &name, const QRect &ink, const QRect &room)
{
    auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1: caption at %2 in room %3").arg(name, text(ink), text(room));
}

// The room inside a button's frame where the style draws its caption.
QRect captionRoomOf(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// Whether the ink lies as far, give or take a pixel, from the room's left as
// from its right, and from its top as from its bottom.
bool isCentred(const QRect &ink, const QRect &room)
{
    const int left = ink.left() - room.left();
    const int right = room.right() - ink.right();
    const int top = ink.top() - room.top();
    const int bottom = room.bottom() - ink.bottom();
    return std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1;
}

enum class Fit { Cut, Close, Clear };

// How a caption drawn as the style places it in font, on a plain button of
// button's size, fits that button's room: cut off by it, inside it, or inside
// it with a pixel to spare all round.
Fit fitsAsPlaced(const QPushButton *button, const QFont &font)
{
    QWidget window;
    auto *plain = new QPushButton(button->text(), &window);
    plain->setFont(font);
    plain->setGeometry(QRect(QPoint(0, 0), button->size()));
    const QRect ink = captionInk(plain);
    if (ink.size() != uncutInkSize(button, font))
        return Fit::Cut;
    return captionRoomOf(button).adjusted(1, 1, -1, -1).contains(ink) ? Fit::Clear : Fit::Close;
}

// The same kind of control as control, alone on a window of the platform's
// colours, with its size and text: how the platform draws it.
template <class Plain> QImage plainImageLike(QWidget *control, const QString &text)
{
    QWidget window;
    auto *plain = new Plain(&window);
    plain->setText(text);
    plain->setGeometry(QRect(QPoint(0, 0), control->size()));
    return imageOf(plain);
}

} // namespace

class TestAppearance : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void shouldDrawButtonFramesAsThePlatformDoes_data();
    void shouldDrawButtonFramesAsThePlatformDoes();
    void shouldDrawNameBoxFramesAsThePlatformDoes();
    void shouldPaintTheBackgroundsBehindTheControls();

    void shouldKeepFixedColoursReadableInADarkScheme();
    void shouldKeepTheSystemColourOfTheLookupWindowInADarkScheme();

    void shouldFitEveryCaptionWithoutMovingAButton_data();
    void shouldFitEveryCaptionWithoutMovingAButton();
    void shouldDrawTheCaptionInTheFontThatFits();
    void shouldDrawTheCaptionsOfARowInOneSize_data();
    void shouldDrawTheCaptionsOfARowInOneSize();
    void shouldFollowACaptionThatChangesAlongItsRowOnly_data();
    void shouldFollowACaptionThatChangesAlongItsRowOnly();

    void shouldGiveTheIconToTheLookupWindowOnly();

    void shouldShowTheCreditMessageOnOneLine();
    void shouldWrapALongMessageBetweenWordsOnly();

private:
    // Builds the windows afresh, as a start in the current scheme would.
    void rebuildWindows();
    // Both windows on screen, built afresh at a desktop font of pointSize,
    // which it returns.
    QFont showBothWindowsAt(qreal pointSize);
    QStringList buttons() const
    {
        return {QStringLiteral("cmdGet2"), QStringLiteral("cmdCompare"), QStringLiteral("cmdGet"),
                QStringLiteral("cmdUpdate"), QStringLiteral("cmdClose")};
    }

    const QPalette m_palette = QApplication::palette();
    const QFont m_font = QApplication::font();
};

void TestAppearance::cleanup()
{
    WindowTest::cleanup();
    QApplication::setPalette(m_palette);
    QApplication::setFont(m_font);
}

void TestAppearance::rebuildWindows()
{
    WindowTest::cleanup();
    WindowTest::init();
}

QFont TestAppearance::showBothWindowsAt(qreal pointSize)
{
    QFont font = m_font;
    font.setPointSizeF(pointSize);
    QApplication::setFont(font);
    rebuildWindows();
    activateLookupWindow();
    openUpdateWindow();
    return font;
}

void TestAppearance::shouldDrawButtonFramesAsThePlatformDoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");
    for (const char *name : {"cmdGet2", "cmdCompare", "cmdGet"})
        QTest::newRow(name) << name << SystemColors::menuText();
    for (const char *name : {"cmdUpdate", "cmdClose"})
        QTest::newRow(name) << name << darkBlue;
}

void TestAppearance::shouldDrawButtonFramesAsThePlatformDoes()
{
    QFETCH(QString, name);
    QFETCH(QColor, background);
    activateLookupWindow();
    openUpdateWindow();
    // No button has the focus, which draws a frame of its own.
    control("wbHS")->setFocus();
    control("wb")->setFocus();
    auto *button = control<QPushButton>(qPrintable(name));
    QTRY_VERIFY(!button->hasFocus());

    const QList<QRgb> frame = frameOf(imageOf(button));

    QCOMPARE(frame, frameOf(plainImageLike<QPushButton>(button, button->text())));
    const QRgb outline = frame.at(button->width() / 2 * 2);
    QVERIFY2(QColor(outline) != background, qPrintable(QColor(outline).name()));
}

void TestAppearance::shouldDrawNameBoxFramesAsThePlatformDoes()
{
    activateLookupWindow();
    for (const char *name : {"txtUsername", "txtUsername2"}) {
        auto *box = control<NameBox>(name);

        const QList<QRgb> frame = frameOf(imageOf(box));

        QCOMPARE(frame, frameOf(plainImageLike<QLineEdit>(box, QString())));
        for (QRgb pixel : frame) {
            if (qAlpha(pixel) == 255)
                QVERIFY2(QColor(pixel) != SystemColors::menuText(), name);
        }
    }
}

void TestAppearance::shouldPaintTheBackgroundsBehindTheControls()
{
    activateLookupWindow();
    frmUpdate *update = openUpdateWindow();

    // Between the top row and the view, and left of the version text.
    const QImage client = imageOf(m_window->centralWidget());
    QCOMPARE(QColor(client.pixel(4, 29)), SystemColors::menuText());
    QCOMPARE(QColor(imageOf(update).pixel(3, 56)), darkBlue);
    // The colours are the areas' own, not their palettes'.
    QVERIFY(m_window->centralWidget()->palette().color(QPalette::Window) !=
            SystemColors::menuText());
    QVERIFY(update->findChild<ClientArea *>()->palette().color(QPalette::Window) != darkBlue);
}

void TestAppearance::shouldKeepFixedColoursReadableInADarkScheme()
{
    QApplication::setPalette(darkPalette());
    rebuildWindows();
    activateLookupWindow();
    openUpdateWindow();

    for (const char *name : {"txtUsername", "txtUsername2"}) {
        auto *box = control<NameBox>(name);
        const QColor text = box->palette().color(QPalette::Text);
        const QColor base = box->palette().color(QPalette::Base);
        QCOMPARE(text, QColor(0x00, 0x00, 0x80));
        QVERIFY2(contrast(text, base) >= 4.5, qPrintable(base.name()));
        // Right of the text, inside the frame, the box shows its base.
        QCOMPARE(QColor(imageOf(box).pixel(box->width() - 5, box->height() / 2)), base);
    }
    auto *thanks = control<QLabel>("Label1");
    const QColor text = thanks->palette().color(QPalette::WindowText);
    const QColor banner = thanks->palette().color(QPalette::Window);
    QCOMPARE(banner, QColor(0xff, 0xff, 0xff));
    QVERIFY2(contrast(text, banner) >= 4.5, qPrintable(text.name()));
    QCOMPARE(QColor(imageOf(thanks).pixel(1, 1)), banner);
}

void TestAppearance::shouldKeepTheSystemColourOfTheLookupWindowInADarkScheme()
{
    QApplication::setPalette(darkPalette());
    rebuildWindows();
    activateLookupWindow();

    // In a dark scheme the menus' text is light, and so is the client area.
    const QColor menuText = QApplication::palette("QMenu").color(QPalette::WindowText);
    QCOMPARE(SystemColors::menuText(), menuText);
    QVERIFY(menuText.lightness() > 128);
    QCOMPARE(QColor(imageOf(m_window->centralWidget()).pixel(4, 29)), menuText);
}

void TestAppearance::shouldFitEveryCaptionWithoutMovingAButton_data()
{
    QTest::addColumn<qreal>("pointSize");
    for (qreal size : {9.0, 10.0, 11.0, 12.0, 14.0})
        QTest::addRow("%g pt", size) << size;
}

void TestAppearance::shouldFitEveryCaptionWithoutMovingAButton()
{
    QFETCH(qreal, pointSize);
    const QFont font = showBothWindowsAt(pointSize);
    // No button has the focus, whose frame is drawn inside the button.
    control("wbHS")->setFocus();
    control("wb")->setFocus();

    auto check = [&](CommandButton *button, const QRect &place) {
        const QString name = button->objectName() + QLatin1Char(' ') + button->text();
        QTRY_VERIFY2(!button->hasFocus(), qPrintable(name));
        // The room lies inside the frame, so what keeps inside it keeps clear
        // of the frame.
        const QRect room = captionRoomOf(button);
        QVERIFY2(QRect(QPoint(1, 1), button->size() - QSize(2, 2)).contains(room),
                 qPrintable(name));
        // Every letter whole and clear of the frame: the caption draws inside
        // the room, and as much of it as where nothing cuts it off.
        const QRect ink = captionInk(button);
        const QString where = describe(name, ink, room);
        QVERIFY2(room.contains(ink), qPrintable(where));
        const QSize uncut = uncutInkSize(button, button->captionFont());
        QVERIFY2(ink.size() == uncut, qPrintable(QStringLiteral("%1, uncut %2x%3")
                                                     .arg(where)
                                                     .arg(uncut.width())
                                                     .arg(uncut.height())));
        // The button keeps the desktop's font and its place.
        QCOMPARE(button->font().pointSizeF(), pointSize);
        QCOMPARE(button->geometry(), place);
        // A caption moved off the style's place is centred by its letters.
        if (!button->captionShift().isNull())
            QVERIFY2(isCentred(ink, room), qPrintable(where));
        // Only a caption that does not fit at the desktop's font is made
        // smaller or moved, and one that fits is kept as it is unless a
        // button of its row needs a smaller font.
        const qreal drawnSize = button->captionFont().pointSizeF();
        if (fitsAsPlaced(button, font) == Fit::Cut)
            QVERIFY2(drawnSize < pointSize || !button->captionShift().isNull(), qPrintable(name));
        bool rowFits = true;
        for (const QString &other : buttons()) {
            auto *peer = control<CommandButton>(qPrintable(other));
            if (peer->window() == button->window() && peer->height() == button->height())
                rowFits = rowFits && fitsAsPlaced(peer, font) == Fit::Clear;
        }
        if (rowFits) {
            QCOMPARE(drawnSize, pointSize);
            QVERIFY(button->captionShift().isNull());
        }
    };
    QHash<QString, QRect> places;
    for (const QString &name : buttons())
        places.insert(name, control(qPrintable(name))->geometry());

    for (const QString &name : buttons())
        check(control<CommandButton>(qPrintable(name)), places.value(name));
    // "Hide" in place of "Compare", in the test's language.
    QTest::mouseClick(control("cmdCompare"), Qt::LeftButton);
    control("wbHS")->setFocus();
    QCOMPARE(control<CommandButton>("cmdCompare")->text(), frmQelHS::tr("Hide"));
    check(control<CommandButton>("cmdCompare"), places.value(QStringLiteral("cmdCompare")));
}

void TestAppearance::shouldDrawTheCaptionInTheFontThatFits()
{
    // At 14 pt "Compare" does not fit its button.
    showBothWindowsAt(14);
    control("wbHS")->setFocus();
    control("wb")->setFocus();
    QVERIFY(control<CommandButton>("cmdCompare")->captionFont().pointSizeF() < 14);
    for (const QString &name : buttons()) {
        auto *button = control<CommandButton>(qPrintable(name));
        QTRY_VERIFY2(!button->hasFocus(), qPrintable(name));

        QWidget window;
        auto *plain = new QPushButton(button->text(), &window);
        plain->setFont(button->captionFont());
        plain->setGeometry(QRect(QPoint(0, 0), button->size()));

        // Where the style's place fits the caption, the button is drawn just
        // as the platform draws one; elsewhere the frame is, and the caption
        // is centred by its letters.
        if (button->captionShift().isNull()) {
            QCOMPARE(imageOf(button), imageOf(plain));
        } else {
            QCOMPARE(frameOf(imageOf(button)), frameOf(imageOf(plain)));
            const QRect ink = captionInk(button);
            QVERIFY2(isCentred(ink, captionRoomOf(button)),
                     qPrintable(describe(name, ink, captionRoomOf(button))));
        }
    }
}

void TestAppearance::shouldDrawTheCaptionsOfARowInOneSize_data()
{
    QTest::addColumn<qreal>("pointSize");
    for (qreal size : {9.0, 11.0, 14.0})
        QTest::addRow("%g pt", size) << size;
}

void TestAppearance::shouldDrawTheCaptionsOfARowInOneSize()
{
    QFETCH(qreal, pointSize);
    const QFont font = showBothWindowsAt(pointSize);
    // The buttons side by side: those of the update window and those above
    // the views, with "Update" and "Compare" apt to need another size than
    // their neighbours, by a descender or by their length.
    const QList<QStringList> rows = {
        {QStringLiteral("cmdUpdate"), QStringLiteral("cmdClose")},
        {QStringLiteral("cmdGet"), QStringLiteral("cmdCompare"), QStringLiteral("cmdGet2")}};
    for (const QStringList &row : rows) {
        const QString names = row.join(QLatin1Char(' '));
        auto *first = control<CommandButton>(qPrintable(row.first()));
        const qreal size = first->captionFont().pointSizeF();
        for (const QString &name : row) {
            auto *button = control<CommandButton>(qPrintable(name));
            QCOMPARE(button->height(), first->height());
            QVERIFY2(button->captionFont().pointSizeF() == size,
                     qPrintable(QStringLiteral("%1: %2 pt, %3: %4 pt")
                                    .arg(name)
                                    .arg(button->captionFont().pointSizeF())
                                    .arg(row.first())
                                    .arg(size)));
        }
        // And no smaller than it need be: half a point larger, the letters of
        // some caption of the row are larger than its room.
        if (size < pointSize) {
            QFont larger = font;
            larger.setPointSizeF(size + 0.5);
            bool tooLarge = false;
            for (const QString &name : row) {
                auto *button = control<CommandButton>(qPrintable(name));
                const QSize ink = uncutInkSize(button, larger);
                const QSize room = captionRoomOf(button).size();
                tooLarge = tooLarge || ink.width() > room.width() || ink.height() > room.height();
            }
            QVERIFY2(tooLarge, qPrintable(QStringLiteral("%1 at %2 pt").arg(names).arg(size)));
        }
    }
}

void TestAppearance::shouldFollowACaptionThatChangesAlongItsRowOnly_data()
{
    QTest::addColumn<bool>("byCaption");
    QTest::addColumn<bool>("compareShown");
    // setCaption() fits the row at once, even where the button is out of
    // view; a caption set through QAbstractButton::setText() is fitted when
    // the button is drawn.
    QTest::newRow("setCaption, compare panel out of view") << true << false;
    QTest::newRow("setText, compare panel in view") << false << true;
}

void TestAppearance::shouldFollowACaptionThatChangesAlongItsRowOnly()
{
    QFETCH(bool, byCaption);
    QFETCH(bool, compareShown);
    showBothWindowsAt(9);
    auto *get = control<CommandButton>("cmdGet");
    auto *compare = control<CommandButton>("cmdCompare");
    auto *get2 = control<CommandButton>("cmdGet2");
    auto *update = control<CommandButton>("cmdUpdate");
    if (compareShown)
        QTest::mouseClick(compare, Qt::LeftButton);
    control("wbHS")->setFocus();
    control("wb")->setFocus();
    QTRY_VERIFY(!get->hasFocus() && !compare->hasFocus());
    const qreal before = get->captionFont().pointSizeF();
    const QFont updateFont = update->captionFont();
    auto setCaption = [&](const QString &caption) {
        if (byCaption)
            get2->setCaption(caption);
        else
            static_cast<QPushButton *>(get2)->setText(caption);
    };
    // The paints of a neighbour, which must draw itself again in the new size.
    int paints = 0;
    struct PaintCounter : QObject
    {
        int &count;
        explicit PaintCounter(int &c)
            : count(c)
        {
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    get->installEventFilter(&counter);
    QWidget window;
    auto *plain = new QPushButton(get->text(), &window);
    plain->setGeometry(QRect(QPoint(0, 0), get->size()));

    // A caption far too long for its button: the row shrinks with it.
    setCaption(QStringLiteral("Compare them all"));
    const qreal smaller = get2->captionFont().pointSizeF();
    QVERIFY2(smaller < before, qPrintable(QStringLiteral("%1 pt").arg(smaller)));
    QCOMPARE(get->captionFont().pointSizeF(), smaller);
    QCOMPARE(compare->captionFont().pointSizeF(), smaller);
    QCOMPARE(update->captionFont(), updateFont);
    QTRY_VERIFY2(paints > 0, "cmdGet was not drawn again after cmdGet2's caption grew");
    // Drawn as the platform draws a button in that font ("Get" fits it).
    QVERIFY(get->captionShift().isNull());
    plain->setFont(get->captionFont());
    QCOMPARE(imageOf(get), imageOf(plain));

    // And grows back with it.
    paints = 0;
    setCaption(QStringLiteral("Get"));
    for (CommandButton *button : {get, compare, get2})
        QCOMPARE(button->captionFont().pointSizeF(), before);
    QTRY_VERIFY2(paints > 0, "cmdGet was not drawn again after cmdGet2's caption shrank");
    plain->setFont(get->captionFont());
    QCOMPARE(imageOf(get), imageOf(plain));
    get->removeEventFilter(&counter);
}

void TestAppearance::shouldGiveTheIconToTheLookupWindowOnly()
{
    activateLookupWindow();
    frmUpdate *update = openUpdateWindow();

    // From the build folder the icon comes from inside the program.
    QVERIFY(!m_window->windowIcon().isNull());
    QVERIFY(!m_window->windowIcon().availableSizes().isEmpty());
    QVERIFY(update->windowIcon().isNull());
    QVERIFY(QApplication::windowIcon().isNull());
}

void TestAppearance::shouldShowTheCreditMessageOnOneLine()
{
    DesktopMessages messages(AboutProgram::displayName());
    QPointer<QMessageBox> box;
    int lines = 0;
    QString shownText;

    messages.inform(frmQelHS::creditMessage(), [&] {
        box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        shownText = label->text();
        lines = label->height() / QFontMetrics(label->font()).lineSpacing();
        box->accept();
    });

    QVERIFY(box.isNull());
    QVERIFY(shownText.contains(BuildConfig::homePageAddress()));
    QCOMPARE(lines, 1);
}

void TestAppearance::shouldWrapALongMessageBetweenWordsOnly()
{
    // A line far wider than any screen.
    const QString address = BuildConfig::homePageAddress() + QStringLiteral("/a/long/path/to/see");
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("word ");
    text += address;
    DesktopMessages messages(AboutProgram::displayName());
    QString shown;
    int width = 0;
    QFont font;
    bool oneTitle = false;

    messages.inform(text, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        shown = label->text();
        width = label->contentsRect().width();
        font = label->font();
        oneTitle = box->windowTitle() == AboutProgram::displayName() &&
                   box->icon() == QMessageBox::NoIcon && box->buttons().size() == 1;
        box->accept();
    });

    QVERIFY(oneTitle);
    QVERIFY(width > 0);
    // Laid out as the label lays it out, every line ends at a space.
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        QVERIFY2(end == shown.size() || shown.at(end - 1).isSpace(),
                 qPrintable(shown.mid(line.textStart(), line.textLength())));
        ++lines;
    }
    layout.endLayout();
    QVERIFY(lines > 1);
    // What shows reads as the text: only invisible joiners were added.
    QCOMPARE(QString(shown).remove(QChar(0x2060)), text);
}

QELHS_TEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
