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

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cmath>

namespace {

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject
{
    Q_OBJECT

public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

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

// A rect of a widget in the pixels of its image, which are the screen's.
QRect inPixels(const QWidget *widget, const QRect &rect)
{
    const qreal ratio = widget->devicePixelRatioF();
    return QRect(QPoint(qRound(rect.x() * ratio), qRound(rect.y() * ratio)),
                 QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
}

// The room inside a button's frame where the style draws its caption, in
// the pixels of the button's image.
QRect captionRoomOf(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return inPixels(
        button, button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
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

// How a button shows its caption, read from its pixels: where its letters
// are; the sizes, in half points down from the button's font, at which a
// plain button draws letters of that extent where nothing cuts them off
// (none where the caption is cut off); and those of them at which a plain
// button of the button's size puts the letters just there, as the style
// places them.
struct ShownCaption
{
    QRect ink;
    QList<qreal> sizes;
    QList<qreal> placedSizes;
};

ShownCaption shownCaption(QPushButton *button)
{
    ShownCaption shown;
    shown.ink = captionInk(button);
    QWidget window;
    auto *plain = new QPushButton(button->text(), &window);
    plain->setGeometry(QRect(QPoint(0, 0), button->size()));
    QFont font = button->font();
    for (qreal size = font.pointSizeF(); size >= 5; size -= 0.5) {
        font.setPointSizeF(size);
        if (uncutInkSize(button, font) != shown.ink.size())
            continue;
        shown.sizes << size;
        plain->setFont(font);
        if (captionInk(plain) == shown.ink)
            shown.placedSizes << size;
    }
    return shown;
}

// The largest size that every caption of a row can be drawn at, as the user
// sees them; 0 where the captions are drawn at no one size.
qreal rowSize(const QList<ShownCaption> &row)
{
    if (row.isEmpty())
        return 0;
    for (qreal size : row.first().sizes) {
        if (std::all_of(row.cbegin(), row.cend(),
                        [&](const ShownCaption &shown) { return shown.sizes.contains(size); }))
            return size;
    }
    return 0;
}

QString sizesOf(const QString &name, const ShownCaption &shown)
{
    QStringList sizes;
    for (qreal size : shown.sizes)
        sizes << QString::number(size);
    return QStringLiteral("%1 drawn as at %2 pt").arg(name, sizes.join(QLatin1Char('/')));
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
    void shouldFitTheCaptionsAgainWhenTheDesktopFontChanges_data();
    void shouldFitTheCaptionsAgainWhenTheDesktopFontChanges();
    void shouldDrawTheCaptionsOfARowInOneSizeInEveryLanguage_data();
    void shouldDrawTheCaptionsOfARowInOneSizeInEveryLanguage();
    void shouldFollowACaptionThatChangesAlongItsRowOnly_data();
    void shouldFollowACaptionThatChangesAlongItsRowOnly();

    void shouldGiveTheIconToTheLookupWindowOnly();

    void shouldShowTheCreditMessageOnOneLine();
    void shouldWrapALongMessageBetweenWordsOnly_data();
    void shouldWrapALongMessageBetweenWordsOnly();

private:
    // Both windows on screen, built afresh at a desktop font of pointSize,
    // which it returns.
    QFont showBothWindowsAt(qreal pointSize);
    // The buttons side by side: those of the update window and those above
    // the views, with "Update" and "Compare" apt to need another size than
    // their neighbours, by a descender or by their length.
    static QList<QStringList> rows()
    {
        return {
            {QStringLiteral("cmdUpdate"), QStringLiteral("cmdClose")},
            {QStringLiteral("cmdGet"), QStringLiteral("cmdCompare"), QStringLiteral("cmdGet2")}};
    }
    // Every caption of each row drawn whole, all at one size, and at the
    // largest at which every caption of the row fits, at the desktop's font.
    void checkEachRowInOneSize(const QFont &font);
    // So with the compare panel hidden, and again shown.
    void checkEachRowInOneSizeBothWays(const QFont &font);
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
        QVERIFY2(inPixels(button, QRect(QPoint(1, 1), button->size() - QSize(2, 2))).contains(room),
                 qPrintable(name));
        // Every letter whole and clear of the frame: the caption draws inside
        // the room, and as much of it as where nothing cuts it off.
        const ShownCaption shown = shownCaption(button);
        const QString where = describe(name, shown.ink, room);
        QVERIFY2(room.contains(shown.ink), qPrintable(where));
        QVERIFY2(!shown.sizes.isEmpty(), qPrintable(where + QStringLiteral(", cut off")));
        // The button keeps the desktop's font and its place.
        QCOMPARE(button->font().pointSizeF(), pointSize);
        QCOMPARE(button->geometry(), place);
        // A caption moved off the style's place is centred by its letters.
        if (shown.placedSizes.isEmpty())
            QVERIFY2(isCentred(shown.ink, room), qPrintable(where));
        // Only a caption that does not fit at the desktop's font is made
        // smaller or moved, and one that fits is kept as it is unless a
        // button of its row needs a smaller font.
        if (fitsAsPlaced(button, font) == Fit::Cut)
            QVERIFY2(!shown.placedSizes.contains(pointSize), qPrintable(sizesOf(name, shown)));
        bool rowFits = true;
        for (const QString &other : buttons()) {
            auto *peer = control<CommandButton>(qPrintable(other));
            if (peer->window() == button->window() && peer->height() == button->height())
                rowFits = rowFits && fitsAsPlaced(peer, font) == Fit::Clear;
        }
        if (rowFits)
            QVERIFY2(shown.placedSizes.contains(pointSize), qPrintable(sizesOf(name, shown)));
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
    QVERIFY(!shownCaption(control<CommandButton>("cmdCompare")).sizes.contains(14));
    for (const QString &name : buttons()) {
        auto *button = control<CommandButton>(qPrintable(name));
        QTRY_VERIFY2(!button->hasFocus(), qPrintable(name));
        const ShownCaption shown = shownCaption(button);
        QVERIFY2(!shown.sizes.isEmpty(), qPrintable(name));

        QWidget window;
        auto *plain = new QPushButton(button->text(), &window);
        plain->setGeometry(QRect(QPoint(0, 0), button->size()));
        QFont font = button->font();

        // Where the style's place fits the caption, the button is drawn just
        // as the platform draws one in the font that fits; elsewhere the
        // frame is, and the caption is centred by its letters.
        if (!shown.placedSizes.isEmpty()) {
            const QImage image = imageOf(button);
            bool alike = false;
            for (qreal size : shown.placedSizes) {
                font.setPointSizeF(size);
                plain->setFont(font);
                alike = alike || imageOf(plain) == image;
            }
            QVERIFY2(alike, qPrintable(sizesOf(name, shown)));
        } else {
            font.setPointSizeF(shown.sizes.first());
            plain->setFont(font);
            QCOMPARE(frameOf(imageOf(button)), frameOf(imageOf(plain)));
            QVERIFY2(isCentred(shown.ink, captionRoomOf(button)),
                     qPrintable(describe(name, shown.ink, captionRoomOf(button))));
        }
    }
}

void TestAppearance::shouldDrawTheCaptionsOfARowInOneSize_data()
{
    QTest::addColumn<qreal>("pointSize");
    for (qreal size : {9.0, 11.0, 14.0})
        QTest::addRow("%g pt", size) << size;
}

void TestAppearance::checkEachRowInOneSize(const QFont &font)
{
    const QString language = frmQelHS::tr("Get");
    for (const QStringList &row : rows()) {
        const QString names = row.join(QLatin1Char(' '));
        QList<ShownCaption> shown;
        QStringList sizes;
        for (const QString &name : row) {
            auto *button = control<CommandButton>(qPrintable(name));
            QCOMPARE(button->height(), control(qPrintable(row.first()))->height());
            shown << shownCaption(button);
            sizes << sizesOf(name + QLatin1Char(' ') + button->text(), shown.last());
            // Every letter whole and inside the room.
            QVERIFY2(!shown.last().sizes.isEmpty() &&
                         captionRoomOf(button).contains(shown.last().ink),
                     qPrintable(describe(name + QLatin1Char(' ') + button->text(), shown.last().ink,
                                         captionRoomOf(button))));
        }
        const qreal size = rowSize(shown);
        QVERIFY2(size > 0, qPrintable(sizes.join(QStringLiteral(", "))));
        // And no smaller than it need be: half a point larger, the letters of
        // some caption of the row are larger than its room.
        if (size < font.pointSizeF()) {
            QFont larger = font;
            larger.setPointSizeF(size + 0.5);
            bool tooLarge = false;
            for (const QString &name : row) {
                auto *button = control<CommandButton>(qPrintable(name));
                const QSize ink = uncutInkSize(button, larger);
                const QSize room = captionRoomOf(button).size();
                tooLarge = tooLarge || ink.width() > room.width() || ink.height() > room.height();
            }
            QVERIFY2(
                tooLarge,
                qPrintable(QStringLiteral("%1 at %2 pt, %3").arg(names).arg(size).arg(language)));
        }
    }
}

void TestAppearance::checkEachRowInOneSizeBothWays(const QFont &font)
{
    checkEachRowInOneSize(font);
    if (QTest::currentTestFailed())
        return;
    // "Hide" in place of "Compare".
    QTest::mouseClick(control("cmdCompare"), Qt::LeftButton);
    QCOMPARE(control<CommandButton>("cmdCompare")->text(), frmQelHS::tr("Hide"));
    checkEachRowInOneSize(font);
}

void TestAppearance::shouldDrawTheCaptionsOfARowInOneSize()
{
    QFETCH(qreal, pointSize);
    const QFont font = showBothWindowsAt(pointSize);
    checkEachRowInOneSizeBothWays(font);
}

void TestAppearance::shouldFitTheCaptionsAgainWhenTheDesktopFontChanges_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    QTest::newRow("larger") << 9.0 << 14.0;
    QTest::newRow("smaller") << 14.0 << 9.0;
}

void TestAppearance::shouldFitTheCaptionsAgainWhenTheDesktopFontChanges()
{
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    showBothWindowsAt(from);
    // As the desktop's settings change it, with the windows open.
    QFont font = m_font;
    font.setPointSizeF(to);
    QApplication::setFont(font);
    for (const QString &name : buttons())
        QTRY_COMPARE(control(qPrintable(name))->font().pointSizeF(), to);
    checkEachRowInOneSize(font);
}

void TestAppearance::shouldDrawTheCaptionsOfARowInOneSizeInEveryLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<qreal>("pointSize");
    // Every catalogue of the program's that the build has.
    const QStringList catalogues =
        QDir(QStringLiteral(":/translations"))
            .entryList({QStringLiteral("qel-hs_*.qm")}, QDir::Files, QDir::Name);
    QVERIFY(!catalogues.isEmpty());
    for (const QString &catalogue : catalogues) {
        for (qreal size : {11.0, 14.0})
            QTest::addRow("%s, %g pt", qPrintable(catalogue), size) << catalogue << size;
    }
}

void TestAppearance::shouldDrawTheCaptionsOfARowInOneSizeInEveryLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(qreal, pointSize);
    // Asked before any other catalogue until it goes, as it does when the
    // test ends.
    QTranslator translator;
    QVERIFY(translator.load(catalogue, QStringLiteral(":/translations")));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    const QFont font = showBothWindowsAt(pointSize);
    QCOMPARE(control<CommandButton>("cmdGet")->text(), frmQelHS::tr("Get"));
    checkEachRowInOneSizeBothWays(font);
}

void TestAppearance::shouldFollowACaptionThatChangesAlongItsRowOnly_data()
{
    QTest::addColumn<bool>("compareShown");
    // setCaption() fits the row at once, even where the button is out of
    // view.
    QTest::newRow("compare panel out of view") << false;
    QTest::newRow("compare panel in view") << true;
}

void TestAppearance::shouldFollowACaptionThatChangesAlongItsRowOnly()
{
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
    auto sizeOfRow = [&] {
        return rowSize({shownCaption(get), shownCaption(compare), shownCaption(get2)});
    };
    const qreal before = sizeOfRow();
    QVERIFY(before > 0);
    const QImage updateImage = imageOf(update);
    // The paints of a neighbour, which must draw itself again in the new size.
    PaintCounter counter;
    get->installEventFilter(&counter);
    QWidget window;
    auto *plain = new QPushButton(get->text(), &window);
    plain->setGeometry(QRect(QPoint(0, 0), get->size()));
    auto drawnLikePlainAt = [&](qreal size) {
        QFont font = get->font();
        font.setPointSizeF(size);
        plain->setFont(font);
        return imageOf(get) == imageOf(plain);
    };

    // A caption far too long for its button: the row shrinks with it.
    get2->setCaption(QStringLiteral("Compare them all"));
    QTRY_VERIFY2(counter.paints > 0, "cmdGet was not drawn again after cmdGet2's caption grew");
    const qreal smaller = sizeOfRow();
    QVERIFY2(smaller > 0 && smaller < before, qPrintable(QStringLiteral("%1 pt").arg(smaller)));
    QCOMPARE(imageOf(update), updateImage);
    // Drawn as the platform draws a button in that font ("Get" fits it).
    QVERIFY(drawnLikePlainAt(smaller));

    // And grows back with it.
    counter.paints = 0;
    get2->setCaption(QStringLiteral("Get"));
    QTRY_VERIFY2(counter.paints > 0, "cmdGet was not drawn again after cmdGet2's caption shrank");
    QCOMPARE(sizeOfRow(), before);
    QVERIFY(drawnLikePlainAt(before));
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

void TestAppearance::shouldWrapALongMessageBetweenWordsOnly_data()
{
    QTest::addColumn<bool>("warning");
    QTest::newRow("message") << false;
    QTest::newRow("warning") << true;
}

void TestAppearance::shouldWrapALongMessageBetweenWordsOnly()
{
    QFETCH(bool, warning);
    // A line far wider than any screen, with words that hold a hyphen, where
    // a line could break too.
    const QString address = BuildConfig::homePageAddress() + QStringLiteral("/a/long/path/to/see");
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("word xdg-open ");
    text += address;
    DesktopMessages messages(AboutProgram::displayName());
    QString shown;
    int width = 0;
    QFont font;
    bool oneTitle = false;

    const auto look = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return false;
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        shown = label->text();
        width = label->contentsRect().width();
        font = label->font();
        oneTitle = box->windowTitle() == AboutProgram::displayName() &&
                   box->icon() == (warning ? QMessageBox::Warning : QMessageBox::NoIcon) &&
                   box->buttons().size() == 1;
        box->accept();
        return true;
    };
    if (warning) {
        // A warning runs nothing while it shows: the box is looked at once it
        // is there.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            if (look())
                poll.stop();
        });
        poll.start(10);
        messages.warn(nullptr, text);
    } else {
        messages.inform(text, [&] { look(); });
    }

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
