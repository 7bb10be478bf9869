#pragma once

#include "Net/AppConfig.h"
#include "Net/Platform.h"
#include "Net/SetPage.h"

#include <QUrl>

/// What the gallery shows: one set on one platform in one appearance, and where its pictures are.
struct GalleryContent {
    QString set;
    DeviceOS os = DeviceOS::android;
    ThemeName theme = ThemeName::dark;
    QList<LocaleRef> locales;
    QList<SetPage> pages;
    /// Part of every address, so that the image store does not answer with a picture from before an edit. Absent while
    /// edits are on their way to the library: a picture fetched then would be kept although it is out of date.
    std::optional<QString> version;

    QUrl thumbnail(const QString& page, const QString& locale) const;
    QUrl fullSize(const QString& page, const QString& locale) const;
    QString labelOf(const QString& page) const;
};
