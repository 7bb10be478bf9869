#pragma once

#include "Local/Context.h"

// What the routes need to know of a set. Each call reads the database anew.

/// The set's pages in order, without the built-in ones that the catalog no longer has.
QList<PageRow> pagesOf(Context& context, const QString& set);
QStringList pageIdsOf(Context& context, const QString& set);
std::optional<PageRow> pageOf(Context& context, const QString& set, const QString& page);
/// As `pageOf`, where a page that the set does not hold can only be one of the script's own.
PageRow pageOrBuiltin(Context& context, const QString& set, const QString& page);

/// The set's languages in store order; for a set without any, those of the built-in screens.
QStringList localesOf(Context& context, const QString& set);

/// The set's "texts" and "styles" as unparsed text, the way the core script takes them.
QJsonObject docs(Context& context, const QString& set);
