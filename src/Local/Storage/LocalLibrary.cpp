#include "Local/Storage/LocalLibrary.h"

#include "Support/Files.h"

#include <QStandardPaths>

LocalLibrary LocalLibrary::standard()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drovik"};
}

void LocalLibrary::prepare() const
{
    for (const QString& folder :
         {root, backgrounds(), overlays(), layers(), stickerPacks(), appIcons(), screens(), output()})
        files::makeFolder(folder);
}
