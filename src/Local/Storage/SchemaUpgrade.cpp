#include "Local/Storage/SchemaUpgrade.h"

#include "Local/Storage/LocalDatabase.h"
#include "Support/Json.h"

namespace {

QList<PageRow> builtinPages(const QJsonObject& catalog)
{
    QList<PageRow> pages;
    for (const QJsonValue entry : catalog["pages"].toArray()) {
        if (const std::optional<QString> id = json::string(entry["id"]))
            pages.append({.id = *id, .label = entry["label"].toString(*id), .source = "builtin", .builtinId = id});
    }
    return pages;
}

} // namespace

void upgrade(LocalDatabase& database, const QJsonObject& catalog)
{
    // An empty catalog means that the script did not load. Upgrading now would leave the sets without pages for good.
    if (database.version() >= 1 || catalog.isEmpty())
        return;

    const QList<PageRow> pages = builtinPages(catalog);
    for (const SetRow& set : database.loadSets()) {
        if (database.pages(set.id).isEmpty())
            database.savePages(set.id, pages);
    }
    database.setVersion(1);
}
