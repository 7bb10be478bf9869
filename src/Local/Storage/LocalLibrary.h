#pragma once

#include <QString>

#include <optional>

/// The folder that holds the whole library: the database and every picture.
struct LocalLibrary {
    QString root;

    /// `Drovik` in the user's data folder. Nothing is created yet.
    static LocalLibrary standard();

    QString databaseFile() const { return root + "/tarnel.sqlite"; }
    /// Held by the one process that has the library open.
    QString lockFile() const { return databaseFile() + ".lock"; }
    QString backgrounds() const { return root + "/backgrounds"; }
    QString overlays() const { return root + "/overlays"; }
    QString layers() const { return overlays() + "/layers"; }
    QString stickerPacks() const { return overlays() + "/sticker-packs"; }
    QString appIcons() const { return overlays() + "/app-icons"; }
    QString screens() const { return root + "/screens"; }
    /// The render cache.
    QString output() const { return root + "/output"; }
    /// The sRGB copies that pages draw in the place of pictures in other colour spaces. It may not exist yet.
    QString srgbCopies() const { return output() + "/srgb"; }

    /// The uploaded screens of one appearance or, without `theme`, those that serve both. It may not exist yet.
    QString screenDir(const std::optional<QString>& theme) const
    {
        return theme ? screens() + u'/' + *theme : screens();
    }
    /// The layer pictures of a set, in a folder whose name is safe whatever the id holds. It may not exist yet.
    QString layerDir(const QString& set) const;

    /// Creates the folders that are missing.
    void prepare() const;
};
