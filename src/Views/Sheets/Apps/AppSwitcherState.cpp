/*
 * Presents the library's apps and the active one to QML and passes the user's choice back to the
 * app model. It keeps no copy: the getters read the models anew, and `start` ties the models'
 * signals to those of the properties.
 */
#include "Views/Sheets/Apps/AppSwitcherState.h"

#include "State/Generation/GenerationModel.h"
#include "State/Library/AppModel.h"
#include "Support/Text.h"

namespace {

QVariantMap rowOf(const AppSummary& app)
{
    return {{"appId", app.appId},
            {"name", app.name},
            {"initial", text::initial(app.name)},
            {"icon", AppModel::iconURL(app)}};
}

} // namespace

void AppSwitcherState::start()
{
    // The list has its own signal, so that switching the active app does not make QML rebuild
    // every row.
    connect(&app(), &AppModel::configChanged, this, &AppSwitcherState::appsChanged);
    follow(app(), &AppModel::configChanged, &AppModel::activeAppChanged);
    follow(services().generation, &GenerationModel::availabilityChanged);
}

QVariantList AppSwitcherState::apps() const
{
    QVariantList rows;
    for (const AppSummary& summary : app().apps())
        rows.append(rowOf(summary));
    return rows;
}

QVariant AppSwitcherState::current() const
{
    return rowOf(app().activeAppSummary().value_or(AppSummary{.name = "Unassigned"}));
}

QString AppSwitcherState::subtitle() const
{
    const QString count = text::counted(app().setsInActiveApp().size(), "set");
    const QString developer = app().activeAppSummary().value_or(AppSummary()).developer;
    // Without a developer the dot is left out too.
    return developer.isEmpty() ? count : developer + " · " + count;
}

bool AppSwitcherState::hasUnassignedSets() const
{
    return app().hasUnassignedSets();
}

bool AppSwitcherState::showsUnassigned() const
{
    // Tests the active app itself, not its summary: when the config lacks the active app,
    // `current` reads "Unassigned" but this is false.
    return !app().activeApp();
}

bool AppSwitcherState::canUpdate() const
{
    return services().generation.canUpdate();
}

void AppSwitcherState::select(const QString& appId)
{
    app().selectApp(appId);
}

void AppSwitcherState::selectUnassigned()
{
    app().selectApp(std::nullopt);
}

void AppSwitcherState::updateFromCode()
{
    services().generation.openUpdate();
}
