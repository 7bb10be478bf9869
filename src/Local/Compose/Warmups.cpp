/*
 * Tracks running warm-ups as keys in a locked set, each removed by the deleter of its ticket. A
 * ticket points at this object without owning it, so it must not outlive it.
 */
#include "Local/Compose/Warmups.h"

namespace {

QString keyOf(const QString& set, const QString& os, const QString& theme)
{
    return QString("%1|%2|%3").arg(set, os, theme);
}

} // namespace

void Warmups::Ender::operator()(Warmups* warmups) const
{
    const std::scoped_lock lock(warmups->m_lock);
    warmups->m_warming.remove(key);
}

Warmups::Ticket Warmups::begin(const QString& set, const QString& os, const QString& theme)
{
    const QString key = keyOf(set, os, theme);
    const std::scoped_lock lock(m_lock);
    // Test and insertion share one lock, so two threads cannot both start. An empty ticket never
    // runs its deleter, which leaves the running warm-up's key alone.
    if (m_warming.contains(key))
        return {};
    m_warming.insert(key);
    return {this, Ender{key}};
}

bool Warmups::isRunning(const QString& set, const QString& os, const QString& theme) const
{
    const std::scoped_lock lock(m_lock);
    return m_warming.contains(keyOf(set, os, theme));
}
