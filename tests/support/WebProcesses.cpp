#include "support/WebProcesses.h"

#include "Support/Files.h"

#include <unistd.h>

namespace {

/// The text of a file that the kernel keeps about each thread of the process.
QStringList fromEachThread(qint64 process, const QString& file)
{
    const QString threads = QString("/proc/%1/task/").arg(process);
    QStringList texts;
    for (const QString& thread : files::namesIn(threads))
        texts.append(files::read(threads + thread + u'/' + file).value_or(QByteArray()));
    return texts;
}

} // namespace

QList<qint64> descendantsOf(qint64 process)
{
    QList<qint64> found;
    for (const QString& child : fromEachThread(process, "children").join(u' ').split(u' ', Qt::SkipEmptyParts))
        found << child.toLongLong() << descendantsOf(child.toLongLong());
    return found;
}

bool isWebContentProcess(qint64 process)
{
    // It has the command line of the helper that forked it, so only its threads tell.
    return fromEachThread(process, "comm").contains("Compositor\n");
}

bool hasEnded(qint64 process)
{
    return fromEachThread(process, "cmdline").join(QString()).isEmpty();
}

qint64 residentSize(qint64 process)
{
    const QByteArray counts = files::read(QString("/proc/%1/statm").arg(process)).value_or(QByteArray());
    return counts.split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}
