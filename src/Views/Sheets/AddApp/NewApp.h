#pragma once

#include "Net/Replies.h"
#include "Views/Sheets/Apps/AppProfile.h"

#include <QCoro/QCoroTask>

#include <memory>

class AppModel;

/// An app as the wizard has collected it.
struct NewApp {
    /// Without a listing the app is added as one that is not on the store yet.
    std::optional<StoreListing> listing;
    QString name;
    AppProfile profile;
    std::optional<QString> codeFolder;
};

/// The id that an unlisted app got in an earlier attempt to add it, or empty.
using StoredAppId = std::shared_ptr<QString>;

/// Stores the app, remembers its folder and opens its first set. It can be tried again after a failure.
QCoro::Task<> addToLibrary(AppModel& app, NewApp draft, StoredAppId storedId);
