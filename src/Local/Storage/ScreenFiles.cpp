/*
 * Finds, lists, stores and removes uploaded screens, whose file names hold set, page, platform and
 * an optional locale, and whose folder gives the appearance. stemIn builds the name that the other
 * functions search or write, and storedScreens takes such names apart again. Storing and removing
 * also keep the drawn pictures in the render cache in step.
 */
#include "Local/Storage/ScreenFiles.h"

#include "Local/Storage/DrawnPictures.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LocalLibrary.h"
#include "Support/Files.h"

#include <QFileInfo>

namespace {

using Appearance = std::optional<QString>;

// An empty locale adds no suffix, so the screen for all languages has the bare stem.
QString stemIn(const QString& folder, const ScreenKey& key, const QString& locale)
{
    const QString stem = images::pageStem(folder, key.set, key.page, key.os);
    return locale.isEmpty() ? stem : stem + u'-' + locale;
}

QList<Appearance> searchOrder(const Appearance& wanted)
{
    if (!wanted)
        return {std::nullopt};
    // The wanted appearance comes first, then the shared folder, then the opposite appearance as a
    // last resort.
    return {wanted, std::nullopt, *wanted == u"light" ? "dark" : "light"};
}

} // namespace

std::optional<QString> findScreen(const LocalLibrary& library, const ScreenKey& key)
{
    // The key's parts go into a file name, so a key with an unfit part finds nothing.
    if (!images::areNameParts(key.nameParts()))
        return std::nullopt;
    const QStringList locales = key.locale.isEmpty() ? QStringList{QString()} : QStringList{key.locale, QString()};
    // Appearance outranks language: for "dark" and "de", the dark screen without a locale wins
    // over a shared German one.
    for (const Appearance& appearance : searchOrder(key.appearance)) {
        for (const QString& locale : locales) {
            if (const std::optional<QString> path = images::find(stemIn(library.screenDir(appearance), key, locale)))
                return path;
        }
    }
    return std::nullopt;
}

QList<ScreenKey> storedScreens(const LocalLibrary& library, const QString& set, const QStringList& pages)
{
    QList<ScreenKey> screens;
    for (const Appearance& appearance : QList<Appearance>{std::nullopt, "light", "dark"}) {
        for (const QString& name : files::namesIn(library.screenDir(appearance))) {
            const QFileInfo file(name);
            // Set "a" also lets through the files of a set "a-b"; the page and platform checks
            // below narrow that down.
            if (!name.startsWith(set + u'-') || !images::extensions.contains(file.suffix().toLower()))
                continue;
            const QString afterSet = file.completeBaseName().mid(set.size() + 1);
            for (const QString& page : pages) {
                if (!afterSet.startsWith(page + u'-'))
                    continue;
                // Page ids and locales may hold hyphens, so only the platform tells where the page id ends.
                const QString afterPage = afterSet.sliced(page.size() + 1);
                // For page "home", "home-ios-pt-BR" leaves "ios-pt-BR": platform "ios", locale
                // "pt-BR". "home-2-ios" leaves "2-ios" and is passed over, as "2" is no platform.
                if (const QString os = afterPage.section(u'-', 0, 0); os == u"ios" || os == u"android")
                    screens.append({set, page, os, afterPage.section(u'-', 1), appearance});
            }
        }
    }
    return screens;
}

void storeScreen(const LocalLibrary& library, const RenderCache& cache, const ScreenKey& key, const QString& extension,
                 const QByteArray& content)
{
    const QString folder = library.screenDir(key.appearance);
    files::makeFolder(folder);
    const QString stem = stemIn(folder, key, key.locale);
    // Drawn pictures of the old screen are forgotten before its file is replaced; the new file is
    // then prepared from the path that replace gives.
    drawnPictures::forgetStem(cache, stem);
    drawnPictures::prepare(cache, images::replace(stem, extension, content));
}

void removeScreen(const LocalLibrary& library, const RenderCache& cache, const ScreenKey& key)
{
    const QString own = stemIn(library.screenDir(key.appearance), key, key.locale);
    // Without a file of its own appearance, the key falls back to the shared screen of the same
    // locale, so removing a dark screen can remove the one that serves both. Unlike findScreen, it
    // tries neither the opposite appearance nor the screen without a locale.
    const QString stem = images::find(own) ? own : stemIn(library.screens(), key, key.locale);
    drawnPictures::forgetStem(cache, stem);
    images::removeAll(stem);
}
