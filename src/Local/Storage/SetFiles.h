#pragma once

#include "Local/Storage/LocalDatabase.h"
#include "Local/Storage/LocalLibrary.h"
#include "Local/Storage/Rows.h"

class RenderCache;

// A set's pictures as a whole: backgrounds, overlays and screens, whose names begin with its id, and its layer folder;
// and its renders in the cache.

/// Removes what can be removed, with the copies that pages drew of it, and spares whatever may belong to one of
/// `otherSets`.
void removeSetFiles(const LocalLibrary& library, const RenderCache& cache, const QString& set,
                    const QList<SetRow>& otherSets);

/// Copies the pictures of `pages`, and all layer pictures. A file that is already there stays; other failures throw.
void copySetFiles(const LocalLibrary& library, const QString& from, const QString& to, const QList<PageRow>& pages);

/// Copies what the duplicates that were cut short, as by a crash, still lack. A copy whose source is gone is named as
/// incomplete. One that cannot be finished now is tried again at the next start.
void finishCopies(LocalDatabase& database, const LocalLibrary& library);
