#pragma once

#include "Net/Platform.h"
#include "Net/SetPage.h"

#include <QCoro/QCoroTask>

#include <functional>

class APIClient;

/// A page whose title ends in "…" in one language, because its box shows fewer lines than the title needs.
struct CutTitle {
    QString page;
    QString locale;
    /// What the measuring report says about it.
    QString notice;

    bool operator==(const CutTitle&) const = default;
};

/// Measures the pages in each language as they are stored, and gives those whose title is cut, by page and then by
/// language. A page that cannot be measured counts as whole: this only warns. It stops early, with what it has found,
/// once `isWanted` says no.
QCoro::Task<QList<CutTitle>> findCutTitles(
    APIClient& client, QString set, QList<SetPage> pages, QStringList locales, DeviceOS os, ThemeName theme,
    std::function<bool()> isWanted = [] { return true; });
