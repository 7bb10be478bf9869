#include "Load.h"

#include "Support/MachineLoad.h"

#include <QThread>

namespace load {
namespace {

/// A run uses a few cores of its own: beyond this share of the cores busy with other work, its figures are doubtful.
constexpr double trustedShare = 0.75;

} // namespace

QString summary()
{
    const QString cores = QString("%1 cores").arg(QThread::idealThreadCount());
    const auto values = loadAverages();
    if (!values)
        return "load average unknown, " + cores;
    return QString("load average %1, %2, %3 (1, 5, 15 minutes), %4")
        .arg((*values)[0], 0, 'f', 2)
        .arg((*values)[1], 0, 'f', 2)
        .arg((*values)[2], 0, 'f', 2)
        .arg(cores);
}

double lastMinute()
{
    const auto values = loadAverages();
    return values ? (*values)[0] : -1;
}

QString doubt(double mostSeen)
{
    const int cores = QThread::idealThreadCount();
    if (mostSeen <= trustedShare * cores)
        return {};
    return QString("The load average reached %1 on %2 cores: the times are doubtful, though the peer bore the same "
                   "load; measure again on a quieter machine before reading a missed target as a slow build.")
        .arg(mostSeen, 0, 'f', 2)
        .arg(cores);
}

} // namespace load
