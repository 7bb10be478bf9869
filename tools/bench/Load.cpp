#include "Load.h"

#include <QThread>

#include <cstdlib>

namespace load {
namespace {

/// A run uses a few cores of its own: beyond this share of the cores busy with other work, its figures are doubtful.
constexpr double trustedShare = 0.75;

std::optional<std::array<double, 3>> averages()
{
    std::array<double, 3> values{};
    if (getloadavg(values.data(), int(values.size())) != int(values.size()))
        return std::nullopt;
    return values;
}

} // namespace

QString summary()
{
    const QString cores = QString("%1 cores").arg(QThread::idealThreadCount());
    const auto values = averages();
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
    const auto values = averages();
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
