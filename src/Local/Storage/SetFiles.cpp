/*
 * Removes, copies and completes the pictures of a set, which are found by file name: a picture
 * counts as a set's when its name begins with the set's id and a dash. Ids may contain dashes
 * themselves, so removal weighs each file against the ids of the other sets first. Copying skips
 * files that exist, which lets `finishCopies` run a half-done copy again from the start.
 */
#include "Local/Storage/SetFiles.h"

#include "Local/Storage/DrawnPictures.h"
#include "Local/Storage/RenderCache.h"
#include "Support/Error.h"
#include "Support/Files.h"

#include <QDir>

#include <algorithm>

namespace {

/// Files only: a set called "sticker" has no claim on the folder "sticker-packs".
QFileInfoList filesIn(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
}

QFileInfoList pagePictures(const LocalLibrary& library)
{
    return filesIn(library.backgrounds()) + filesIn(library.overlays()) + filesIn(library.screens())
        + filesIn(library.screenDir("light")) + filesIn(library.screenDir("dark"));
}

// The dash is part of the test, so "default" does not match "default2-home.png".
bool isNamedAfter(const QString& name, const QString& id)
{
    return name.startsWith(id + u'-');
}

void copyUnlessPresent(const QString& from, const QString& to)
{
    if (!QFileInfo::exists(to))
        files::copy(from, to);
}

} // namespace

void removeSetFiles(const LocalLibrary& library, const RenderCache& cache, const QString& set,
                    const QList<SetRow>& otherSets)
{
    for (const QFileInfo& file : pagePictures(library)) {
        // The files of "default-copy-1" begin with "default-" too.
        const auto hasCloserClaim = [&](const SetRow& other) {
            // When "default" goes and "default-copy-1" stays, "default-copy-1-home.png" matches
            // both ids, but the longer one extends the shorter and keeps the file. The other way
            // round, "default" has no claim, as it does not begin with "default-copy-1-".
            return isNamedAfter(other.id, set) && isNamedAfter(file.fileName(), other.id);
        };
        if (isNamedAfter(file.fileName(), set) && std::ranges::none_of(otherSets, hasCloserClaim)) {
            drawnPictures::forget(cache, file.filePath());
            QFile::remove(file.filePath());
        }
    }

    QStringList others;
    for (const SetRow& other : otherSets)
        others.append(other.id);
    cache.removeSet(set, others);

    const QString layers = library.layerDir(set);
    const auto sharesLayers = [&](const SetRow& other) { return library.layerDir(other.id) == layers; };
    // A folder that another id maps to as well is kept, and an empty id never reaches the
    // recursive removal.
    if (!set.isEmpty() && std::ranges::none_of(otherSets, sharesLayers)) {
        for (const QFileInfo& file : filesIn(layers))
            drawnPictures::forget(cache, file.filePath());
        QDir(layers).removeRecursively();
    }
}

void copySetFiles(const LocalLibrary& library, const QString& from, const QString& to, const QList<PageRow>& pages)
{
    for (const QFileInfo& file : pagePictures(library)) {
        const QString name = file.fileName();
        // Only the id at the front is exchanged: from "default" to "new", "default-home-x.png"
        // becomes "new-home-x.png".
        if (std::ranges::any_of(pages, [&](const PageRow& page) { return isNamedAfter(name, from + u'-' + page.id); }))
            copyUnlessPresent(file.filePath(), file.dir().filePath(to + name.sliced(from.size())));
    }

    if (!QFileInfo(library.layerDir(from)).isDir())
        return;
    const QDir layers(library.layerDir(to));
    files::makeFolder(layers.path());
    for (const QFileInfo& file : filesIn(library.layerDir(from)))
        copyUnlessPresent(file.filePath(), layers.filePath(file.fileName()));
}

void finishCopies(LocalDatabase& database, const LocalLibrary& library)
{
    for (const auto& [id, from] : database.unfinishedCopies()) {
        std::optional<SetRow> copy = database.set(id);
        if (copy && database.set(from)) {
            try {
                copySetFiles(library, from, id, database.pages(id));
            } catch (const Error&) {
                // Skips the note below, so the copy stays listed as unfinished.
                continue;
            }
        } else if (copy) {
            // The note that follows takes the copy off the list, so the suffix is added once. A
            // copy that was itself deleted is only noted.
            copy->name += " (incomplete)";
            database.updateSet(*copy);
        }
        database.noteFinishedCopy(id);
    }
}
