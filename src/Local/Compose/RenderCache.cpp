/*
 * Maps names to files in the library's output folder, with `files::isOneComponent` checked before
 * a caller's name becomes a path. Lookups treat a bad name as absent, while writing throws.
 */
#include "Local/Compose/RenderCache.h"

#include "Local/Response.h"
#include "Local/Storage/LocalLibrary.h"
#include "Support/Files.h"

#include <QFileInfo>

RenderCache::RenderCache(const LocalLibrary& library)
    : m_folder(library.output())
{
}

bool RenderCache::contains(const QString& name) const
{
    return files::isOneComponent(name) && QFileInfo::exists(path(name));
}

std::optional<QByteArray> RenderCache::read(const QString& name) const
{
    return files::isOneComponent(name) ? files::read(path(name)) : std::nullopt;
}

// A refused name and a file that cannot be read end in the same 500 reply, since `read` reports
// both as empty.
QByteArray RenderCache::readRender(const QString& name) const
{
    const std::optional<QByteArray> content = read(name);
    if (!content)
        throw Failure(Response::text("Render failed", 500));
    return *content;
}

void RenderCache::requireValid(const QString& name)
{
    if (!files::isOneComponent(name))
        throw Failure::refusal(400, "Bad file name");
}

void RenderCache::write(const QString& name, const QByteArray& content) const
{
    requireValid(name);
    files::write(path(name), content);
}

int RenderCache::clear(const QString& set, const QString& os, const QString& theme) const
{
    const QString capturePrefix = set + u'-';
    const QString compositePrefix = "composite-" + capturePrefix;
    // The dashes on both sides make platform and appearance match as whole, adjacent parts of the
    // name.
    const QString look = QString("-%1-%2-").arg(os, theme);

    int removed = 0;
    for (const QString& name : files::namesIn(m_folder)) {
        const bool isOfSet = name.startsWith(capturePrefix) || name.startsWith(compositePrefix);
        // Removal comes last in the condition, so only files that matched and really went are
        // counted.
        if (isOfSet && name.contains(look) && QFile::remove(path(name)))
            ++removed;
    }
    return removed;
}
