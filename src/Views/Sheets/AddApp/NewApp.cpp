#include "Views/Sheets/AddApp/NewApp.h"

#include "Net/APIClient.h"
#include "State/Library/AppModel.h"

namespace {

QCoro::Task<QString> storeListed(AppModel& app, StoreListing listing, AppProfile profile)
{
    // Saving replaces an app that is there already, which must not cost it its description.
    if (const auto known = app.config().value_or(AppConfig()).findApp(listing.appId))
        profile = profile.completedBy(AppProfile::of(*known));
    co_await app.addListedApp(listing.appId, listing.info, profile.toJson());
    co_return listing.appId;
}

QCoro::Task<QString> storeUnlisted(AppModel& app, NewApp draft, StoredAppId storedId)
{
    if (storedId->isEmpty())
        *storedId = co_await app.client().addUnlistedApp(draft.name, "", draft.profile.toJson());
    else
        co_await app.client().updateApp(*storedId, {.name = draft.name, .profile = draft.profile.toJson()});
    co_await app.refreshConfig();
    app.selectApp(*storedId);
    co_return std::as_const(*storedId);
}

} // namespace

QCoro::Task<> addToLibrary(AppModel& app, NewApp draft, StoredAppId storedId)
{
    const QString appId = co_await (draft.listing ? storeListed(app, *draft.listing, draft.profile)
                                                  : storeUnlisted(app, draft, storedId));
    // An unlisted app can only have the folder of an earlier attempt, which the user may have disconnected since.
    if (draft.codeFolder || !draft.listing)
        app.setCodeFolder(appId, draft.codeFolder);
    if (!draft.profile.platforms.empty())
        app.setOs(*draft.profile.platforms.begin());
    co_await app.openNewApp(appId, draft.name);
}
