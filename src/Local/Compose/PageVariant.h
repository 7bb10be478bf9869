#pragma once

#include "Local/Request.h"
#include "Local/Storage/ScreenFiles.h"

/// One page of a set on one platform, in one appearance and one language: what a render shows.
struct PageVariant {
    QString set;
    QString page;
    QString os;
    QString theme;
    QString locale;

    /// Reads the query of a page-rendering route, with the defaults that they all share.
    static PageVariant fromQuery(const Query& query);

    ScreenKey screenKey() const { return {set, page, os, locale, theme}; }
};
