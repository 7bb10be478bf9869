/*
 * Gives the script its asset files and word segments. Both file calls send the path through
 * `local`, which turns it into a path under the assets folder or refuses it, so a refused path and
 * a missing file look the same to the caller.
 */
#include "Local/Script/ScriptHost.h"

#include "Support/Files.h"
#include "Support/Text.h"

#include <QFileInfo>

ScriptHost::ScriptHost(QString assetsRoot)
    : m_assetsRoot(std::move(assetsRoot))
{
}

QJSValue ScriptHost::read(const QString& path, const QString& encoding) const
{
    const std::optional<QString> file = local(path);
    const std::optional<QByteArray> content = file ? files::read(*file) : std::nullopt;
    if (!content)
        return QJSValue::NullValue;
    return encoding == u"base64" ? QString::fromLatin1(content->toBase64()) : QString::fromUtf8(*content);
}

bool ScriptHost::exists(const QString& path) const
{
    const std::optional<QString> file = local(path);
    return file && QFileInfo::exists(*file);
}

QVariantList ScriptHost::words(const QString& text) const
{
    QVariantList segments;
    for (const auto& [segment, isWordLike] : text::wordSegments(text))
        segments.append(QVariantMap{{"segment", segment}, {"isWordLike", isWordLike}});
    return segments;
}

std::optional<QString> ScriptHost::local(const QString& path) const
{
    constexpr QStringView prefix = u"/core/assets/";
    // Whole segments are compared, so "a..b" passes while "a/../b" is refused. With the prefix cut
    // off, "/core/assets/js/a.js" becomes "js/a.js" under the root.
    if (!path.startsWith(prefix) || path.split(u'/').contains(u"..") || path.contains(QChar::Null))
        return std::nullopt;
    return m_assetsRoot + u'/' + path.sliced(prefix.size());
}
