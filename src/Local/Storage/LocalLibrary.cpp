/*
 * Derives the library's paths from the user's data folder and creates its fixed folders; only
 * prepare() touches the disk.
 */
#include "Local/Storage/LocalLibrary.h"

#include "Support/Files.h"

#include <QRegularExpression>
#include <QStandardPaths>

LocalLibrary LocalLibrary::standard()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drovik"};
}

QString LocalLibrary::layerDir(const QString& set) const
{
    static const QRegularExpression unsafe("[^a-zA-Z0-9_-]");
    // Each other character becomes one underscore, so "a/b c" gives "a_b_c" and a slash in an id
    // opens no subfolder.
    return layers() + u'/' + QString(set).replace(unsafe, "_");
}

void LocalLibrary::prepare() const
{
    for (const QString& folder :
         {root, backgrounds(), overlays(), layers(), stickerPacks(), appIcons(), screens(), output()})
        files::makeFolder(folder);
}
