#include "Local/RenderStages.h"

#include <QMutex>

namespace {

QMutex lastLock;
RenderStages lastStages;

} // namespace

RenderStages RenderStages::last()
{
    const QMutexLocker locked(&lastLock);
    return lastStages;
}

void RenderStages::publish() const
{
    const QMutexLocker locked(&lastLock);
    lastStages = *this;
}
