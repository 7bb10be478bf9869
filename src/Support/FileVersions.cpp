/*
 * Snapshots what one `stat` tells of a file and compares such snapshots, which is how
 * `MadeOfFiles` spots a changed file.
 */
#include "Support/FileVersions.h"

#include <QFile>

std::optional<FileVersion> FileVersion::of(const QString& path)
{
    struct stat status{};
    // `stat` follows links, so a link gets its target's version.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileVersion{path, status.st_dev, status.st_ino, status.st_size, status.st_ctim};
}

bool FileVersion::operator==(const FileVersion& other) const
{
    return path == other.path && device == other.device && inode == other.inode && size == other.size
        && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}
