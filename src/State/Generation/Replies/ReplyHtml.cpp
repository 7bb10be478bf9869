/*
 * Prepares a tool's HTML for drawing: one function embeds the files it refers to, so that the text
 * stands by itself, and the other marks it with an appearance. Both work on their own copy of the
 * document and return it.
 */
#include "State/Generation/Replies/ReplyHtml.h"

#include "State/Generation/JobFolders.h"
#include "Support/Files.h"

namespace replyHtml {
namespace {

// Goes by the suffix alone, in any case: "Logo.SVG" gives "image/svg+xml". A suffix outside the
// table, or none, counts as PNG.
QString mimeOf(const QString& path)
{
    static const QMap<QString, QString> types{
        {"jpg", "image/jpeg"},    {"jpeg", "image/jpeg"}, {"webp", "image/webp"},
        {"svg", "image/svg+xml"}, {"gif", "image/gif"},   {"ttf", "font/ttf"},
        {"otf", "font/otf"},      {"woff", "font/woff"},  {"woff2", "font/woff2"},
    };
    return types.value(QFileInfo(path).suffix().toLower(), "image/png");
}

} // namespace

QString inlineAssets(QString html, const QJsonObject& assets, const JobFolders& folders)
{
    // Longest first, so that "logo" does not cut into "logo-dark".
    QStringList names = assets.keys();
    std::ranges::sort(names, std::greater(), &QString::size);

    // Only names that the document mentions cost a file access. If the file may not be read, or
    // reading fails, the reference stays in the text as it was.
    for (const QString& name : std::as_const(names)) {
        const QString reference = "asset:" + name;
        const QString given = assets[name].toString();
        const auto path = html.contains(reference) ? folders.readable(given) : std::nullopt;
        if (const auto content = path ? files::read(*path) : std::nullopt)
            html.replace(reference, "data:" + mimeOf(given) + ";base64," + QString::fromLatin1(content->toBase64()));
    }
    return html;
}

QString themed(QString html, ThemeName appearance)
{
    // Wrapped, a blank document would pass for a real one and replace the stored screen with a white picture.
    if (html.trimmed().isEmpty())
        return html;
    const QString tag = "<html";
    const QString themedTag = tag + " data-theme=\"" + rawValue(appearance) + '"';
    const qsizetype start = html.indexOf(tag, 0, Qt::CaseInsensitive);
    // Only the opening of the tag is replaced, so its other attributes survive: `<HTML lang="en">`
    // becomes `<html data-theme="…" lang="en">`.
    return start < 0 ? themedTag + '>' + html + "</html>" : html.replace(start, tag.size(), themedTag);
}

} // namespace replyHtml
