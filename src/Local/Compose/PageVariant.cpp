/*
 * Builds a variant from a query; `::os` and `::theme` are qualified because the fields hide them.
 */
#include "Local/Compose/PageVariant.h"

PageVariant PageVariant::fromQuery(const Query& query)
{
    return {.set = query.value("set", "default"),
            .page = query.value("page", "home"),
            .os = ::os(query),
            .theme = ::theme(query),
            .locale = query.value("locale", "en")};
}
