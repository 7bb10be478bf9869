/*
 * Sums the PSS of this process and its descendants by walking /proc recursively, in kilobytes
 * until the final division.
 */
#include "Memory.h"

#include "Support/Files.h"

namespace {

QString textOf(const QString& path)
{
    // A process that ends during the walk reads as empty text and so adds 0.
    return QString::fromLatin1(files::read(path).value_or(QByteArray()));
}

double kilobytesOfFamily(const QString& process)
{
    static const QRegularExpression pss(R"(\nPss: +(\d+) kB)");
    const QDir folder("/proc/" + process);
    double total = pss.match(textOf(folder.filePath("smaps_rollup"))).captured(1).toDouble();
    // Children are listed per thread, so each task is visited.
    for (const QFileInfo& thread : QDir(folder.filePath("task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& child : textOf(thread.filePath() + "/children").split(u' ', Qt::SkipEmptyParts))
            total += kilobytesOfFamily(child);
    }
    return total;
}

} // namespace

double memoryInUse()
{
    return kilobytesOfFamily("self") / 1024;
}
