#pragma once

#include "fakes/fakeplatform.h"
#include "lookup_window/frmqelhs.h"
#include "update_window/updatewindowinstance.h"

#include <QPointer>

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

    LookupWindowFixture(const LookupWindowFixture &) = delete;
    LookupWindowFixture &operator=(const LookupWindowFixture &) = delete;

    FakePlatform fakes;
    UpdateWindowInstance updateWindow;
    QPointer<frmQelHS> window;
};
