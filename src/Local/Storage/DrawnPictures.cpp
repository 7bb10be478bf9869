#include "Local/Storage/DrawnPictures.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LocalLibrary.h"
#include "Support/Error.h"
#include "Support/Files.h"
#include "Support/Pictures.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

/// Stands in the place of a copy for a picture whose profile turns out to be sRGB's own, which draws as quickly as any.
const QString asItIs = ".as-is";
constexpr double copyQuality = 0.98;

/// The name of the copy without its extension. It follows the file's identity rather than its content, whose hash
/// would cost a large screenshot's page some 15 ms on every render: a replaced file is a new inode, and mostly of
/// another size and time as well.
std::optional<QString> copyStem(const LocalLibrary& library, const QString& path)
{
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    const QStringList identity{QDir(library.root).relativeFilePath(path), QString::number(status.st_ino),
                               QString::number(status.st_size), QString::number(status.st_mtim.tv_sec),
                               QString::number(status.st_mtim.tv_nsec)};
    return library.srgbCopies() + u'/' + images::sha(identity.join(u'\n').toUtf8());
}

/// What an earlier look at the picture left: its copy, or the original when it needs none.
std::optional<QByteArray> lookedAt(const QString& stem, const QByteArray& original)
{
    for (const char* extension : {".png", ".jpg"}) {
        if (std::optional<QByteArray> copy = files::read(stem + extension))
            return copy;
    }
    return QFile::exists(stem + asItIs) ? std::optional(original) : std::nullopt;
}

/// Stores the copy, or the mark that none is needed, and gives what to draw.
QByteArray storeCopy(const QString& folder, const QString& stem, const QByteArray& original)
{
    // A photograph stays a JPEG: as a PNG it would be several times larger, and slower to load.
    const bool isJpeg = images::sniffMime(original, {}) == u"image/jpeg";
    const std::optional<QImage> converted = pictures::inSrgb(original);
    const std::optional<QByteArray> copy = !converted ? std::nullopt
        : isJpeg                                      ? bitmaps::jpeg(*converted, copyQuality)
                                                      : bitmaps::png(*converted);
    files::makeFolder(folder);
    const QString extension = !copy ? asItIs : isJpeg ? ".jpg" : ".png";
    files::write(stem + extension, copy.value_or(QByteArray()));
    return copy.value_or(original);
}

} // namespace

namespace drawnPictures {

void prepare(const LocalLibrary& library, const QString& path)
{
    read(library, path);
}

std::optional<QByteArray> read(const LocalLibrary& library, const QString& path)
{
    // Named before the content is read: a file replaced in between then only leaves a copy that nobody asks for.
    const std::optional<QString> stem = copyStem(library, path);
    const std::optional<QByteArray> original = files::read(path);
    if (!stem || !original || !pictures::isColourManaged(*original))
        return original;
    if (std::optional<QByteArray> drawn = lookedAt(*stem, *original))
        return drawn;
    try {
        return storeCopy(library.srgbCopies(), *stem, *original);
    } catch (const Error&) {
        // A full disk only costs speed: the original shows the same colours.
        return original;
    }
}

} // namespace drawnPictures
