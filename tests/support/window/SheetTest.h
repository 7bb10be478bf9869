#pragma once

#include "State/Generation/GenerationModel.h"
#include "Views/Common/SheetPresenter.h"
#include "support/StandInStore.h"
#include "support/window/WindowTest.h"

/// A window test whose library looks apps up in a store on loopback.
class SheetTest : public WindowTest {
protected:
    SheetTest() { options.lookupAddress = store.lookupAddress(); }

    /// In the smallest window that the user can make, where every sheet must still fit.
    void launchSmall();
    /// Makes a folder, and has the next dialog choose it.
    QString offerFolder(const QString& name);
    /// The JSON of the latest request to a route such as "POST /api/pages".
    QJsonValue lastBody(const QString& route);

    SheetPresenter& sheets() { return services().sheets; }
    GenerationModel& generation() { return services().generation; }

    StandInStore store;
};
