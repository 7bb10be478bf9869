#pragma once

#include "Net/AppConfig.h"
#include "Net/SetPage.h"

/// The reserved set id that stands for the active app's current store screenshots.
inline const QString appStoreSetId = QStringLiteral("app-store");

/// What the user is looking at.
struct Selection {
    /// Absent: the sets that belong to no app.
    std::optional<QString> app;
    QString set = QStringLiteral("default");
    std::optional<QString> page;
    QString locale = QStringLiteral("en");

    bool operator==(const Selection&) const = default;
};

/// The nearest selection that exists in the library; `pages` are those of the selected set.
Selection clampSelection(Selection selection, const AppConfig& config, const QList<SetPage>& pages);
