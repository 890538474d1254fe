// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// The text cursor stops blinking after a while without input, as on most
// desktops, and blinks again on a key, a click, a wheel turn or a return to
// the window; the desktop's own flash time comes back when the watch goes.
#include "activation.h"
#include "desktop/cursorblinktimeout.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using namespace std::chrono_literals;

class TestCursorBlink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shouldStopBlinkingOnceLeftAlone();
    void shouldBlinkAgainOnInput_data();
    void shouldBlinkAgainOnInput();
    void shouldWaitAFullTimeoutAfterTheLastInput();
    void shouldKeepASteadyCursorSteady();
    void shouldGiveTheFlashTimeBackWhenItGoes();

private:
    static int flashTime() { return QGuiApplication::styleHints()->cursorFlashTime(); }

    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_edit = nullptr;
    QLineEdit *m_other = nullptr;
    int m_desktopFlashTime = 0;
};

void TestCursorBlink::init()
{
    // A desktop that blinks the cursor, whether or not this one does.
    m_desktopFlashTime = 1000;
    QGuiApplication::styleHints()->setCursorFlashTime(m_desktopFlashTime);
    QCOMPARE(flashTime(), m_desktopFlashTime);
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_edit = new QLineEdit(m_window.get());
    m_other = new QLineEdit(m_window.get());
    layout->addWidget(m_edit);
    layout->addWidget(m_other);
    m_window->show();
    QVERIFY2(makeActive(m_window.get()), "the test window did not become active");
    m_edit->setFocus();
}

void TestCursorBlink::cleanup()
{
    m_window.reset();
    QGuiApplication::styleHints()->setCursorFlashTime(m_desktopFlashTime);
}

void TestCursorBlink::shouldStopBlinkingOnceLeftAlone()
{
    const CursorBlinkTimeout timeout(50ms);
    QCOMPARE(flashTime(), m_desktopFlashTime);

    QTRY_COMPARE(flashTime(), 0);
    QVERIFY(m_edit->hasFocus());
}

void TestCursorBlink::shouldBlinkAgainOnInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("key") << "key";
    QTest::newRow("click") << "click";
    QTest::newRow("double click") << "double click";
    QTest::newRow("wheel") << "wheel";
    QTest::newRow("back to the window") << "activate";
}

void TestCursorBlink::shouldBlinkAgainOnInput()
{
    QFETCH(QString, input);
    const CursorBlinkTimeout timeout(50ms);
    QTRY_COMPARE(flashTime(), 0);

    if (input == QLatin1String("key")) {
        QTest::keyClick(m_edit, Qt::Key_A);
        QCOMPARE(m_edit->text(), QStringLiteral("a"));
    } else if (input == QLatin1String("click")) {
        QTest::mouseClick(m_other, Qt::LeftButton);
    } else if (input == QLatin1String("double click")) {
        QTest::mouseDClick(m_other, Qt::LeftButton);
    } else if (input == QLatin1String("wheel")) {
        const QPointF inside = QRectF(m_other->rect()).center();
        QWheelEvent wheel(inside, m_other->mapToGlobal(inside), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_other, &wheel);
    } else {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(m_window.get(), &activate);
    }

    QCOMPARE(flashTime(), m_desktopFlashTime);
    // And rests again once left alone.
    QTRY_COMPARE(flashTime(), 0);
}

void TestCursorBlink::shouldWaitAFullTimeoutAfterTheLastInput()
{
    constexpr auto wait = 300ms;
    const CursorBlinkTimeout timeout(wait);
    QElapsedTimer sinceInput;
    qint64 restedAfter = -1;
    const QObject context; // ends the connection with this test
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, &context,
            [&](int time) {
                if (time == 0 && restedAfter < 0)
                    restedAfter = sinceInput.elapsed();
            });

    // Typing on keeps it blinking.
    sinceInput.start();
    for (int i = 0; i < 3; ++i) {
        QTRY_VERIFY(sinceInput.elapsed() >= wait.count() / 2);
        sinceInput.restart();
        QTest::keyClick(m_edit, Qt::Key_B);
    }

    QTRY_VERIFY(restedAfter >= 0);
    // The timer is a coarse one, which may fire up to 5% early.
    QVERIFY2(restedAfter >= wait.count() * 9 / 10, qPrintable(QString::number(restedAfter)));
    QCOMPARE(m_edit->text(), QStringLiteral("bbb"));
}

void TestCursorBlink::shouldKeepASteadyCursorSteady()
{
    // Where the desktop has turned blinking off, input does not turn it on.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const CursorBlinkTimeout timeout(50ms);
    QSignalSpy changes(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged);

    QTest::keyClick(m_edit, Qt::Key_C);
    QTest::mouseClick(m_other, Qt::LeftButton);

    QCOMPARE(flashTime(), 0);
    QVERIFY2(changes.isEmpty() || changes.last().first().toInt() == 0,
             "the flash time changed from none");
}

void TestCursorBlink::shouldGiveTheFlashTimeBackWhenItGoes()
{
    {
        const CursorBlinkTimeout timeout(50ms);
        QTRY_COMPARE(flashTime(), 0);
    }
    QCOMPARE(flashTime(), m_desktopFlashTime);
}

QELHS_TEST_MAIN(TestCursorBlink)
#include "tst_cursorblink.moc"
