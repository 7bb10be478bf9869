#pragma once

#include <QList>
#include <QString>

#include <optional>

class RenderCache;
struct LocalLibrary;

/// Says which stored screen is meant: the picture inside the phone of a page that is not built in.
struct ScreenKey {
    QString set;
    QString page;
    QString os;
    /// Empty for the screen that serves every language.
    QString locale;
    /// Absent for the screen that serves both appearances.
    std::optional<QString> appearance;

    QStringList nameParts() const { return {set, page, os, locale}; }
};

/// The screen that fits best: the appearance's own, then the shared one, then the other appearance's, and in each of
/// those folders the language's own before the common one.
std::optional<QString> findScreen(const LocalLibrary& library, const ScreenKey& key);

/// Every screen that is stored for these pages of a set.
QList<ScreenKey> storedScreens(const LocalLibrary& library, const QString& set, const QStringList& pages);

// Check the key with `images::areNameParts` before these two.

/// Also readies the copy that pages draw (`drawnPictures`), and removes that of the screen it replaces.
void storeScreen(const LocalLibrary& library, const RenderCache& cache, const ScreenKey& key, const QString& extension,
                 const QByteArray& content);

/// For an appearance without a screen of its own this removes the shared one, since that is what it shows. Its copy
/// goes with it.
void removeScreen(const LocalLibrary& library, const RenderCache& cache, const ScreenKey& key);
