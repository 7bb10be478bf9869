/*
 * Gathers the catalog's pages and languages, the stored sets and a summary of each app into one
 * JSON reply. The summaries hold selected fields, not the whole stored info.
 */
#include "Local/Routes/ConfigRoutes.h"

#include "Local/Context.h"
#include "Local/Script/Catalog.h"
#include "Support/JsonDecoding.h"

namespace {

QJsonObject summaryOf(const AppRow& app)
{
    const QJsonObject& info = app.info;
    QJsonObject summary{{"appId", app.appId},
                        {"name", info["name"].toString(app.appId)},
                        {"icon", info["icon"].toString()},
                        {"developer", info["developer"].toString()},
                        {"screenshots", json::encode(json::strings(info["screenshotUrls"]).value_or(QStringList()))},
                        {"unlisted", !isListed(app.appId)}};
    // Passed on as an optional, with no default here, unlike the texts and the screenshots above.
    summary.insert("storeUrl", json::encode(json::string(info["trackViewUrl"])));

    // An app without a profile gives an empty object, so the lookups below find nothing. The brand
    // colour that a profile may hold is left out.
    const QJsonObject profile = info["profile"].toObject();
    summary.insert("platforms", json::encode(json::strings(profile["platforms"])));
    for (const QStringView key : {u"about", u"audience", u"category"})
        summary.insert(key, json::encode(json::string(profile[key])));
    return summary;
}

} // namespace

Response getConfig(Context& context, const Request&)
{
    QJsonArray apps;
    for (const AppRow& app : context.database.apps())
        apps.append(summaryOf(app));

    const Catalog catalog(context.core.catalog());
    return Response::json(QJsonObject{{"pages", json::encode(catalog.entries(u"pages"))},
                                      {"pagesAppId", catalog.pagesAppId()},
                                      {"locales", json::encode(catalog.entries(u"locales"))},
                                      {"storeLocales", json::encode(catalog.entries(u"storeLocales"))},
                                      {"sets", json::encode(context.database.loadSets())},
                                      {"apps", apps}});
}
