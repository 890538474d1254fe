#pragma once

#include "fakes/fakeplatform.h"
#include "lookup_window/frmqelhs.h"
#include "update_window/updatewindowinstance.h"

#include <QPointer>
#include <QTest>

// A lookup window on recording adapters, with the update window's instance
// it shows from its menu.
struct LookupWindowFixture
{
    LookupWindowFixture()
        : updateWindow(fakes.platform())
        , window(new frmQelHS(fakes.platform(), updateWindow))
    {
    }

    ~LookupWindowFixture() { delete window.data(); }

    // Runs the window's start-up and shows it; false when it never showed.
    bool start()
    {
        window->Form_Load();
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }

    // As start(), and makes it the active window, as a click on it would;
    // false when it never became active.
    bool startActive()
    {
        if (!start())
            return false;
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    LookupWindowFixture(const LookupWindowFixture &) = delete;
    LookupWindowFixture &operator=(const LookupWindowFixture &) = delete;

    FakePlatform fakes;
    UpdateWindowInstance updateWindow;
    QPointer<frmQelHS> window;
};
