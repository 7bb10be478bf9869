/*
 * Notes the active app's store screenshot URLs on start and again after each change of the
 * configuration or the active app; name and icon are instead read from the model on each call.
 */
#include "Views/Gallery/ListingState.h"

#include "State/Library/AppModel.h"
#include "Support/Change.h"

QList<QUrl> ListingState::thumbnailsOf(const AppModel& app)
{
    return app.appStoreScreenshots(600, "jpg");
}

void ListingState::start()
{
    for (const auto signal : {&AppModel::configChanged, &AppModel::activeAppChanged})
        connect(&app(), signal, this, &ListingState::followApp);
    followApp();
}

void ListingState::followApp()
{
    // The list has its own signal, sent only when `::change` reports a difference; `changed` goes
    // out regardless, since name and icon are not compared here.
    if (::change(m_thumbnails, thumbnailsOf(app())))
        emit thumbnailsChanged();
    emit changed();
}

QString ListingState::appName() const
{
    return app().activeAppSummary().value_or(AppSummary()).name;
}

QUrl ListingState::icon() const
{
    return AppModel::iconURL(app().activeAppSummary());
}

QString ListingState::summary() const
{
    const qsizetype count = m_thumbnails.size();
    return QString::number(count) + (count == 1 ? " screenshot" : " screenshots") + " on the App Store";
}
