#pragma once

#include "Net/Platform.h"

#include <QUrl>

class AppModel;

/// One rendering of a page. Work that waits notes its target first, so that a change of selection cannot redirect it.
struct PageTarget {
    QString set;
    QString page;
    DeviceOS os = DeviceOS::ios;
    ThemeName theme = ThemeName::light;
    QString locale;

    /// Nothing while no page of the active set is selected.
    static std::optional<PageTarget> active(const AppModel& app);

    PageTarget withPage(const QString& otherPage) const { return {set, otherPage, os, theme, locale}; }
    PageTarget withLocale(const QString& otherLocale) const { return {set, page, os, theme, otherLocale}; }

    /// The address of the whole page, drawn anew rather than taken from the render cache.
    QUrl freshRenderUrl(int version) const;

    bool operator==(const PageTarget&) const = default;
};
