#pragma once

#include "Net/Platform.h"
#include "Net/SetPage.h"

#include <QCoro/QCoroTask>

#include <functional>

class APIClient;

/// A page whose title the page does not show whole in one language: it ends in "…", because its box shows fewer lines
/// than the title needs, or a word of it is too wide for its column and breaks in the middle.
struct CutTitle {
    QString page;
    QString locale;
    /// What the window says about it.
    QString notice;
    bool isCut = false;
    std::optional<QString> brokenWord;

    bool operator==(const CutTitle&) const = default;
};

/// Measures the pages in each language as they are stored, and gives those whose title is not shown whole, by page and
/// then by language. A page that cannot be measured counts as whole: this only warns. It stops early, with what it has
/// found, once `isWanted` says no.
QCoro::Task<QList<CutTitle>> findCutTitles(
    APIClient& client, QString set, QList<SetPage> pages, QStringList locales, DeviceOS os, ThemeName theme,
    std::function<bool()> isWanted = [] { return true; });
