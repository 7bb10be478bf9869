/*
 * Translates between picture types and extensions, and finds, replaces and removes the files of a
 * stem. The functions that work on a stem share the list `extensions`, whose order decides which
 * file `find` gives when a stem has several. File names for pages are joined from a set, a page
 * and a platform.
 */
#include "Local/Storage/ImageFiles.h"

#include "Support/Files.h"
#include "Support/Text.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <mutex>

namespace images {

QString mimeForExtension(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"jpg" || extension == u"jpeg")
        return "image/jpeg";
    return extension == u"webp" ? "image/webp" : "image/png";
}

QString sniffMime(const QByteArray& data, const QString& fallbackPath)
{
    if (data.startsWith("\x89P"))
        return "image/png";
    if (data.startsWith("\xFF\xD8"))
        return "image/jpeg";
    return data.startsWith("RIFF") ? "image/webp" : mimeForExtension(fallbackPath);
}

QString mimeToExt(const QString& mime)
{
    // Parameters after the type are cut off: "image/webp; q=1" counts as "image/webp". An empty
    // type yields an empty string here, and so "png" below.
    const QString type = text::trimSpaces(mime.split(u';', Qt::SkipEmptyParts).value(0));
    if (type == u"image/jpeg" || type == u"image/jpg")
        return "jpg";
    return type == u"image/webp" ? "webp" : "png";
}

QString sha(const QByteArray& data)
{
    // Half of the 32-byte digest is kept, and each byte gives two digits.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).first(16).toHex());
}

bool areNameParts(const QStringList& parts)
{
    return std::ranges::all_of(parts,
                               [](const QString& part) { return part.isEmpty() || files::isOneComponent(part); });
}

std::optional<QString> find(const QString& stem)
{
    for (const QString& extension : extensions) {
        if (const QString path = stem + u'.' + extension; QFileInfo::exists(path))
            return path;
    }
    return std::nullopt;
}

QString replace(const QString& stem, const QString& extension, const QByteArray& content)
{
    // Two uploads of different types at once would otherwise remove each other's file, and leave none.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const QString path = stem + u'.' + extension;
    files::write(path, content);
    // A file left under another extension could hide the new one: `find` tries "png" before
    // "webp", so an old PNG would win over a WebP just stored.
    for (const QString& other : extensions) {
        if (other != extension)
            files::remove(stem + u'.' + other);
    }
    return path;
}

void removeAll(const QString& stem)
{
    for (const QString& extension : extensions)
        files::remove(stem + u'.' + extension);
}

QString pageStem(const QString& folder, const QString& set, const QString& page, const QString& os)
{
    // "default", "home" and "ios" give "default-home-ios". An empty part keeps its hyphen, as in
    // "default-home-".
    return folder + u'/' + QStringList{set, page, os}.join(u'-');
}

std::optional<QString> findImage(const QString& folder, const QString& set, const QString& page, const QString& os)
{
    // Checked before any path is built, so a refused name gives the same answer as a picture that
    // does not exist.
    if (!areNameParts({set, page, os}))
        return std::nullopt;
    // For the set "default", a miss on "default-home-ios" leads to a second try with "home-ios";
    // any other set ends with this one.
    const std::optional<QString> path = find(pageStem(folder, set, page, os));
    // Libraries from before there were sets name these pictures by page and platform alone.
    return path || set != u"default" ? path : find(folder + u'/' + page + u'-' + os);
}

} // namespace images
