// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "activation.h"
#include "fakes/fakeplatform.h"
#include "lookup_window/frmqelhs.h"
#include "update_window/frmupdate.h"
#include "update_window/updatewindowinstance.h"
#include "widgets/clientarea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

// The base of the tests on the program's windows: before every test function
// a fresh lookup window on recording adapters, with the update window's
// instance that it shows from its menu.
class WindowTest : public QObject
{
    Q_OBJECT

protected Q_SLOTS:
    void init()
    {
        m_fakes = std::make_unique<FakePlatform>();
        m_updateWindow = std::make_unique<UpdateWindowInstance>(m_fakes->platform());
        m_window = new frmQelHS(m_fakes->platform(), *m_updateWindow);
    }

    void cleanup()
    {
        delete m_window.data();
        m_updateWindow.reset();
        m_fakes.reset();
    }

protected:
    // Builds the windows afresh, as a start in the current scheme and fonts
    // would: for a test that changes what a window takes when it is built.
    void rebuildWindows()
    {
        cleanup();
        init();
    }

    // Runs the lookup window's start-up and shows it; false when it never
    // showed.
    bool startLookupWindow()
    {
        m_window->Form_Load();
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window);
    }

    // As startLookupWindow(), and makes it the active window, as a click on
    // it would.
    void activateLookupWindow()
    {
        if (!startLookupWindow())
            qWarning("the lookup window did not show");
        if (!makeActive(m_window))
            qWarning("the lookup window did not become active");
    }

    // Shows the update window as File > Update does and waits for it to
    // become active.
    frmUpdate *openUpdateWindow()
    {
        m_updateWindow->show();
        frmUpdate *window = m_updateWindow->window();
        if (!makeActive(window))
            qWarning("the update window did not become active");
        return window;
    }

    // The control of that name and type in the lookup window or the open
    // update window; the test fails at once where there is none.
    template <class T = QWidget> T *control(const char *name) const
    {
        for (QWidget *window : {static_cast<QWidget *>(m_window.data()),
                                static_cast<QWidget *>(m_updateWindow->window())}) {
            if (T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr)
                return found;
        }
        qFatal("no control %s of type %s", name, T::staticMetaObject.className());
        return nullptr;
    }

    // The columns of a layout test: a control's name, class, text and place.
    static void addLayoutColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
    }

    // Checks the control of the current layout row: its class, its place, its
    // text and that it shows; returns it, or nullptr once the test has failed.
    QWidget *verifyLaidOut()
    {
        QWidget *widget = nullptr;
        checkLaidOut(widget);
        return QTest::currentTestFailed() ? nullptr : widget;
    }

    // The control that has the keyboard focus, which for a web view sits
    // inside it; empty when no control of the windows has it.
    QString focusedControl() const
    {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (qobject_cast<ClientArea *>(w->parentWidget()))
                return w->objectName();
        }
        return QString();
    }

    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<UpdateWindowInstance> m_updateWindow;
    QPointer<frmQelHS> m_window;

private:
    void checkLaidOut(QWidget *&widget) const
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        widget = control(qPrintable(name));
        QCOMPARE(widget->metaObject()->className(), className);
        QCOMPARE(widget->geometry(), geometry);
        QVERIFY(widget->isVisible());
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            QCOMPARE(box->text(), text);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), text);
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
    }
};
