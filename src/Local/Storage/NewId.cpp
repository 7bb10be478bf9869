/*
 * Builds ids from a slug and a time that rises with each call in this process. The overload with
 * isTaken draws again until an id is free.
 */
#include "Local/Storage/NewId.h"

#include "Support/Error.h"

#include <QDateTime>
#include <QRegularExpression>

#include <mutex>

namespace {

/// Never the same twice, so that two things of one name made in the same millisecond stay apart.
qint64 uniqueTime()
{
    static std::mutex lock;
    static qint64 last = 0;
    const std::scoped_lock guard(lock);
    // With last at 1000, a clock that still reads 1000, or was set back to 900, gives 1001.
    last = std::max(last + 1, QDateTime::currentMSecsSinceEpoch());
    return last;
}

} // namespace

QString newId(const QString& name, const QString& fallbackSlug)
{
    static const QRegularExpression separator("[^a-z0-9]+");
    // Lowercasing comes first, as the separator matches capitals too.
    const QString slug = name.toLower().split(separator, Qt::SkipEmptyParts).join(u'-');
    return (slug.isEmpty() ? fallbackSlug : slug) + u'-' + QString::number(uniqueTime());
}

QString newId(const QString& name, const QString& fallbackSlug, const std::function<bool(const QString&)>& isTaken)
{
    // Each attempt gets a later time and so a different id; the bound ends the loop if isTaken
    // never says no.
    for (int attempt = 0; attempt < 10'000; ++attempt) {
        if (QString id = newId(name, fallbackSlug); !isTaken(id))
            return id;
    }
    throw Error("Couldn’t find a free id for “" + name + "”.");
}
