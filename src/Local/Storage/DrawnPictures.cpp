#include "Local/Storage/DrawnPictures.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/RenderCache.h"
#include "Support/Error.h"
#include "Support/Files.h"
#include "Support/Pictures.h"

#include <QCryptographicHash>

namespace {

/// Stands in the place of a copy for a picture whose profile turns out to be sRGB's own, which draws as quickly as any.
const QString asItIs = ".as-is";
const QStringList copyExtensions{".png", ".jpg", asItIs};
/// Changes whenever copies come out differently, so that none made before is taken for one made now.
constexpr QByteArrayView recipe = "srgb copy 2\n";
/// A JPEG copy at 4:4:4 keeps coloured edges and text; at this quality it differs from the original by a level or so.
constexpr double copyQuality = 0.98;

/// The copy's name without its extension: what it is made of. A quick hash, since a tagged picture's page hashes its
/// picture every time it is drawn.
QString copyStem(const QByteArray& original)
{
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    hash.addData(recipe);
    hash.addData(original);
    return RenderCache::copyName(QString::fromLatin1(hash.result().first(16).toHex()));
}

/// What an earlier look at the picture left: its copy, or the original when it needs none.
std::optional<QByteArray> lookedAt(const RenderCache& cache, const QString& stem, const QByteArray& original)
{
    for (const QString& extension : copyExtensions) {
        if (std::optional<QByteArray> copy = cache.read(stem + extension))
            return extension == asItIs ? original : *copy;
    }
    return std::nullopt;
}

/// The copy's file and its extension: a photograph stays a JPEG, as a PNG would be several times larger and slower to
/// load; a picture of a few colours or of greys keeps its form, which the web engine draws quickest.
std::optional<std::pair<QByteArray, QString>> encoded(const QImage& copy, const QByteArray& original)
{
    if (pictures::isLossy(original) && !copy.hasAlphaChannel())
        return std::pair(pictures::jpeg(copy, copyQuality), ".jpg");
    const QImage::Format format = copy.format();
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Grayscale8) {
        constexpr int lightCompression = 80;
        QBuffer file;
        if (!copy.save(&file, "PNG", lightCompression))
            return std::nullopt;
        return std::pair(file.data(), ".png");
    }
    const std::optional<QByteArray> png = bitmaps::png(copy);
    return png ? std::optional(std::pair(*png, ".png")) : std::nullopt;
}

/// Stores the copy, or the mark that none is needed, and gives what to draw.
QByteArray storeCopy(const RenderCache& cache, const QString& stem, const QByteArray& original)
{
    const std::optional<QImage> converted = pictures::inSrgb(original);
    const auto copy = converted ? encoded(*converted, original) : std::nullopt;
    cache.write(stem + (copy ? copy->second : asItIs), copy ? copy->first : QByteArray());
    return copy ? copy->first : original;
}

} // namespace

namespace drawnPictures {

void prepare(const RenderCache& cache, const QString& path)
{
    read(cache, path);
}

std::optional<QByteArray> read(const RenderCache& cache, const QString& path)
{
    const std::optional<QByteArray> original = files::read(path);
    if (!original || !pictures::isColourManaged(*original))
        return original;
    const QString stem = copyStem(*original);
    if (std::optional<QByteArray> drawn = lookedAt(cache, stem, *original))
        return drawn;
    try {
        return storeCopy(cache, stem, *original);
    } catch (const Error&) {
        // A full disk only costs speed: the original shows the same colours.
        return original;
    }
}

void forget(const RenderCache& cache, const QString& path)
{
    const std::optional<QByteArray> original = files::read(path);
    if (!original || !pictures::isColourManaged(*original))
        return;
    const QString stem = copyStem(*original);
    for (const QString& extension : copyExtensions)
        cache.remove(stem + extension);
}

void forgetStem(const RenderCache& cache, const QString& stem)
{
    for (const QString& extension : images::extensions)
        forget(cache, stem + u'.' + extension);
}

} // namespace drawnPictures
