// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The rule that picks a row's caption font, called as a row calls it: the
// buttons' font where every caption fits; else one size for the whole row,
// the one its hardest caption needs; the font's own unit; and a floor below
// which captions are cut off rather than made smaller.
#include "testmain.h"
#include "widgets/captionfit.h"

namespace {

QFont fontOf(qreal pointSize)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    return font;
}

CaptionFit::Caption caption(const char *text, const QSize &room)
{
    return {QString::fromUtf8(text), room};
}

} // namespace

class TestCaptionFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepTheFontWhereEveryCaptionFits_data();
    void shouldKeepTheFontWhereEveryCaptionFits();
    void shouldDrawTheRowInTheSizeItsHardestCaptionNeeds_data();
    void shouldDrawTheRowInTheSizeItsHardestCaptionNeeds();
    void shouldKeepTheFontsUnit();
    void shouldCutOffRatherThanGoBelowFivePoints();
};

void TestCaptionFit::shouldKeepTheFontWhereEveryCaptionFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << QStringLiteral("Compare");
    QTest::newRow("descender") << QStringLiteral("Update");
    QTest::newRow("empty") << QString();
}

void TestCaptionFit::shouldKeepTheFontWhereEveryCaptionFits()
{
    QFETCH(QString, text);
    const QFont font = fontOf(11);
    // Rooms far larger than the letters.
    const CaptionFit::Fit fit = CaptionFit::fit(
        font, {{text, QSize(400, 100)}, {QStringLiteral("Get"), QSize(400, 100)}}, 1);
    QCOMPARE(fit.font, font);
    QCOMPARE(fit.shifts, (QList<QPointF>{QPointF(), QPointF()}));
    // And a row of no buttons.
    QCOMPARE(CaptionFit::fit(font, {}, 1).font, font);
}

void TestCaptionFit::shouldDrawTheRowInTheSizeItsHardestCaptionNeeds_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestCaptionFit::shouldDrawTheRowInTheSizeItsHardestCaptionNeeds()
{
    QFETCH(qreal, ratio);
    const QFont font = fontOf(14);
    const QSize room(60, 16);
    const CaptionFit::Caption shortOne = caption("Get", room);
    const CaptionFit::Caption longOne = caption("Compare them all", room);
    const qreal alone = CaptionFit::fit(font, {shortOne}, ratio).font.pointSizeF();
    const qreal hardest = CaptionFit::fit(font, {longOne}, ratio).font.pointSizeF();
    QVERIFY2(hardest < alone, qPrintable(QStringLiteral("%1 < %2").arg(hardest).arg(alone)));

    // Whichever button it is in.
    for (const auto &row : {QList<CaptionFit::Caption>{shortOne, longOne, shortOne},
                            QList<CaptionFit::Caption>{longOne, shortOne}}) {
        const CaptionFit::Fit fit = CaptionFit::fit(font, row, ratio);
        QCOMPARE(fit.font.pointSizeF(), hardest);
        QCOMPARE(fit.font.family(), font.family());
        QCOMPARE(fit.shifts.size(), row.size());
    }
}

void TestCaptionFit::shouldKeepTheFontsUnit()
{
    QFont font = QApplication::font();
    font.setPixelSize(40);
    const CaptionFit::Fit fit = CaptionFit::fit(font, {caption("Compare", QSize(60, 16))}, 1);
    QVERIFY2(fit.font.pixelSize() > 0 && fit.font.pixelSize() < 40,
             qPrintable(QString::number(fit.font.pixelSize())));
    QCOMPARE(fit.font.pointSizeF(), -1.0);
}

void TestCaptionFit::shouldCutOffRatherThanGoBelowFivePoints()
{
    // No size fits a long caption in a room of a few pixels: the whole row
    // is drawn at five points, the caption that fits there as well.
    const CaptionFit::Fit fit = CaptionFit::fit(
        fontOf(11), {caption("Compare them all", QSize(6, 4)), caption("Get", QSize(60, 16))}, 1);
    QCOMPARE(fit.font.pointSizeF(), 5.0);
    QCOMPARE(fit.shifts.size(), 2);
}

QELHS_TEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
