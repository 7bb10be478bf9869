#include "Local/Storage/DrawnPictures.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/RenderCache.h"
#include "Support/Error.h"
#include "Support/FileVersions.h"
#include "Support/Files.h"
#include "Support/Pictures.h"

#include <QCryptographicHash>

namespace {

/// Stands in the place of a copy for a picture whose profile turns out to be sRGB's own, which draws as quickly as any.
const QString asItIs = ".as-is";
const QStringList copyExtensions{".png", ".jpg", asItIs};
/// Changes whenever copies come out differently, so that none made before is taken for one made now.
constexpr QByteArrayView recipe = "srgb copy 3\n";
/// A JPEG copy at 4:4:4 keeps coloured edges and text. The lowest of these qualities at which no more than this share
/// of its pixels is more than 1.5 % off: a page shows it within 0.5 % of the original, and loads it quickly.
constexpr double copyQualities[] = {0.9, 0.95, 0.98};
constexpr double mostOff = 0.002;

/// The share of the pixels whose colours differ by more than 1.5 %.
double shareOff(const QImage& one, const QImage& other)
{
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return 1;
    constexpr int tolerance = 3;
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            count += std::max({std::abs(qRed(rowA[x]) - qRed(rowB[x])), std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                               std::abs(qBlue(rowA[x]) - qBlue(rowB[x]))})
                > tolerance;
        }
    }
    return double(count) / double(qsizetype(a.width()) * a.height());
}

QByteArray photographCopy(const QImage& copy)
{
    QByteArray jpeg;
    for (const double quality : copyQualities) {
        jpeg = pictures::jpeg(copy, quality);
        if (shareOff(QImage::fromData(jpeg), copy) <= mostOff)
            break;
    }
    return jpeg;
}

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
        return std::pair(photographCopy(copy), ".jpg");
    const QImage::Format format = copy.format();
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Grayscale8) {
        // Compressed fully, once, since every page that draws it loads it.
        QBuffer file;
        if (!copy.save(&file, "PNG"))
            return std::nullopt;
        return std::pair(file.data(), ".png");
    }
    const std::optional<QByteArray> png = bitmaps::png(copy, bitmaps::Compression::filtered);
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

/// What pages drew last of the pictures that needed a look, counted in bytes: a few photographs. The preview and every
/// page of a language ask for the same screen again and again.
MadeOfFiles<QByteArray>& recentlyDrawn()
{
    static MadeOfFiles<QByteArray> drawn(32 << 20);
    return drawn;
}

} // namespace

namespace drawnPictures {

void prepare(const RenderCache& cache, const QString& path)
{
    read(cache, path);
}

std::optional<QByteArray> read(const RenderCache& cache, const QString& path)
{
    bool isLookedAt = false;
    const auto drawn = [&]() -> std::optional<QByteArray> {
        const std::optional<QByteArray> original = files::read(path);
        if (!original || !pictures::isColourManaged(*original))
            return original;
        isLookedAt = true;
        const QString stem = copyStem(*original);
        if (std::optional<QByteArray> copy = lookedAt(cache, stem, *original))
            return copy;
        try {
            return storeCopy(cache, stem, *original);
        } catch (const Error&) {
            // A full disk only costs speed: the original shows the same colours. The copy is tried again next time.
            isLookedAt = false;
            return original;
        }
    };
    // Only what needed a look: hashing a photograph takes longer than reading its copy, but a file that draws as it
    // is costs no more than reading it.
    const auto cost = [&](const QByteArray& content) { return isLookedAt ? content.size() : 0; };
    return recentlyDrawn().obtain(path, drawn, cost);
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
