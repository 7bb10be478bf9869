/*
 * Edits one app of the library in a working copy that `load` takes from the stored summary. `open`
 * must come first, since the lookups go by `m_appId`. `save` sends the copy as an `AppEdit`, while
 * `link` ties the app to a store listing and then loads the copy again. Later config changes raise
 * `changed` but do not overwrite what the user has typed.
 */
#include "Views/Sheets/EditApp/EditAppState.h"

#include "Net/APIClient.h"
#include "Net/WebAddress.h"
#include "State/FileDialogs.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Text.h"

#include <QDesktopServices>

namespace {

/// What a save sends, as it was when the user asked for it.
struct AppEdit {
    QString appId;
    AppChanges changes;
    // Without a value the stored icon stays, unless `changes` clears it.
    std::optional<AppIcon> newIcon;
    bool isFolderEdited = false;
    // Counts only with `isFolderEdited`; no value then means that the folder was removed.
    std::optional<QString> codeFolder;
};

QCoro::Task<> store(AppModel& app, AppEdit edit)
{
    // The upload comes first because the update carries its result. If it throws, the app has not
    // been changed yet.
    if (edit.newIcon)
        edit.changes.icon = co_await app.client().uploadAppIcon(edit.newIcon->png, "image/png");
    co_await app.client().updateApp(edit.appId, edit.changes);
    co_await app.refreshConfig();
    if (edit.isFolderEdited)
        app.setCodeFolder(edit.appId, edit.codeFolder);
}

QStringList appIds(const AppModel& app)
{
    QStringList ids;
    for (const AppSummary& summary : app.apps())
        ids.append(summary.appId);
    return ids;
}

} // namespace

void EditAppState::start()
{
    follow(app(), &AppModel::configChanged);
}

// Not left to `start`: the sheet is laid out by then, and Qt 6.4 misplaces a button that appears before it opens.
void EditAppState::open(const QString& appId)
{
    // A second call is ignored, as loading again would discard the user's edits.
    if (!m_appId.isEmpty())
        return;
    m_appId = appId;
    load();
    emit changed();
}

std::optional<AppSummary> EditAppState::summary() const
{
    // Empty while there is no config or when the app is not in it, so callers supply a default.
    return app().config() ? app().config()->findApp(m_appId) : std::nullopt;
}

void EditAppState::load()
{
    const std::optional<AppSummary> stored = summary();
    if (!stored)
        return;
    m_name = stored->name;
    m_developer = stored->developer;
    m_profile = AppProfile::of(*stored);
    // An app stored without platforms shows as iOS, and the next save stores it that way.
    if (m_profile.platforms.empty())
        m_profile.platforms = {DeviceOS::ios};
    m_codeFolder = app().codeFolder(m_appId);
    m_isFolderEdited = false;
}

bool EditAppState::isUnlisted() const
{
    return summary().value_or(AppSummary()).unlisted.value_or(false);
}

QString EditAppState::title() const
{
    // Follows the name while it is typed. An emptied field falls back to the stored name, then to
    // "App".
    return m_name.isEmpty() ? summary().value_or(AppSummary{.name = "App"}).name : m_name;
}

QString EditAppState::initial() const
{
    return text::initial(title());
}

QUrl EditAppState::iconUrl() const
{
    // A new icon exists only in memory and has no address until it is saved.
    return m_newIcon || m_removesIcon ? QUrl() : AppModel::iconURL(summary());
}

bool EditAppState::hasIcon() const
{
    return m_newIcon || (!m_removesIcon && !summary().value_or(AppSummary()).icon.isEmpty());
}

QCoro::Task<> EditAppState::askForIcon()
{
    const auto path = co_await whileAlive(this, services().dialogs.choosePicture("Choose Image", "Use as Icon"));
    if (!path)
        co_return;
    // A file that gives no icon leaves the present choice as it was.
    if (const auto icon = co_await whileAlive(this, attempt(AppIcon::fromFile(*path))))
        editIcon(icon, false);
}

void EditAppState::editIcon(const std::optional<AppIcon>& icon, bool removes)
{
    // Set together, so that choosing an icon takes back an earlier removal.
    m_newIcon = icon;
    m_removesIcon = removes;
    emit newIconChanged();
    emit changed();
}

QUrl EditAppState::listingUrl() const
{
    return webAddress(summary().value_or(AppSummary()).storeUrl.value_or("")).value_or(QUrl());
}

void EditAppState::openListing()
{
    QDesktopServices::openUrl(listingUrl());
}

QCoro::Task<> EditAppState::link()
{
    // The flag keeps a second request from starting while one is under way.
    if (!hasLink() || m_isLinking)
        co_return;
    change(m_isLinking, true);
    // Linking can put the app under another id, which is found by comparison: "a, b" before and
    // "b, c" after gives "c". If no id is new, `m_appId` stays.
    const QStringList idsBefore = appIds(app());
    try {
        co_await whileAlive(this, app().linkApp(m_appId, text::trimSpaces(m_link)));

        QStringList added = appIds(app());
        added.removeIf([&](const QString& id) { return idsBefore.contains(id); });
        m_appId = added.value(0, m_appId);
        m_link.clear();
        // Must follow the change of `m_appId`, by which it finds the app. It replaces unsaved
        // fields with those of the library.
        load();
        // The listing brings its own icon.
        editIcon(std::nullopt, false);
        setError({});
    } catch (const std::exception& error) {
        setError(describe(error));
    }
    // Reached after a caught failure too, so that the user can try again.
    change(m_isLinking, false);
}

bool EditAppState::canSave() const
{
    // A listed app's name is not sent, so only an unlisted one needs it filled in.
    return !isUnlisted() || !text::isBlank(m_name);
}

void EditAppState::save()
{
    if (isWorking() || !canSave())
        return;
    AppChanges changes{.clearIcon = m_removesIcon, .profile = m_profile.toJson()};
    if (isUnlisted()) {
        changes.name = text::trimSpaces(m_name);
        changes.developer = text::trimSpaces(m_developer);
    }
    submit(store(app(), {m_appId, changes, m_newIcon, m_isFolderEdited, m_codeFolder}));
}

int EditAppState::ownedSets() const
{
    // Without a config this is 0, and `deleteMessage` then says nothing about sets.
    return app().config() ? int(app().config()->setsOf(m_appId).size()) : 0;
}

QString EditAppState::deleteTitle() const
{
    return "Delete “" + summary().value_or(AppSummary{.name = "this app"}).name + "”?";
}

QString EditAppState::deleteMessage() const
{
    return QString("It is removed from the library.") + (ownedSets() > 0 ? " Kept sets move to Unassigned." : "")
        + " This can’t be undone.";
}

QString EditAppState::deleteWithSetsText() const
{
    return "Delete App and " + text::counted(ownedSets(), "Set");
}

void EditAppState::deleteApp(bool withSets)
{
    finishAfter(app().deleteApp(m_appId, withSets));
}
