#include "State/Editor/PageTarget.h"

#include "Net/APIClient.h"
#include "State/Library/AppModel.h"

std::optional<PageTarget> PageTarget::active(const AppModel& app)
{
    // Until a newly chosen set's pages are in, the active page may still be one of the previous set's.
    if (!app.activePage() || !app.arePagesLoaded())
        return std::nullopt;
    return PageTarget{app.activeSet(), *app.activePage(), app.os(), app.theme(), app.activeLocale()};
}

QUrl PageTarget::freshRenderUrl(int version) const
{
    QueryItems query = pageQuery(set, page, os, theme, locale);
    query.insert("v", QString::number(version));
    query.insert("fresh", "1");
    return APIClient::url("/composite", query);
}
