#pragma once

#include <QString>

/// The folder that holds the whole library: the database and every picture.
struct LocalLibrary {
    QString root;

    /// `Drovik` in the user's data folder. Nothing is created yet.
    static LocalLibrary standard();

    QString databaseFile() const { return root + "/tarnel.sqlite"; }
    QString backgrounds() const { return root + "/backgrounds"; }
    QString overlays() const { return root + "/overlays"; }
    QString layers() const { return overlays() + "/layers"; }
    QString stickerPacks() const { return overlays() + "/sticker-packs"; }
    QString appIcons() const { return overlays() + "/app-icons"; }
    QString screens() const { return root + "/screens"; }
    /// The render cache.
    QString output() const { return root + "/output"; }

    /// Creates the folders that are missing.
    void prepare() const;
};
