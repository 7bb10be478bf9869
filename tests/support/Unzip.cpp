/*
 * Turns the bytes of an archive into a list of names and contents by running the system's `unzip`
 * on a temporary copy. The archive is tested, then extracted, and only then listed; a call that
 * fails throws, so no partial list is returned.
 */
#include "support/Unzip.h"

#include "Support/Error.h"
#include "Support/Files.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray unzip(const QStringList& arguments)
{
    QProcess process;
    // The locale is set for this call only, because the listed names are decoded as UTF-8.
    process.start("env", QStringList{"LC_ALL=C.UTF-8", "unzip"} + arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error("unzip failed: " + process.readAllStandardOutput() + process.readAllStandardError());
    return process.readAllStandardOutput();
}

} // namespace

ZipEntries unzipped(const QByteArray& archive)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("archive.zip");
    files::write(path, archive);
    unzip({"-t", path});
    unzip({path, "-d", folder.filePath("entries")});

    ZipEntries entries;
    for (const QString& name : QString::fromUtf8(unzip({"-Z1", path})).split(u'\n', Qt::SkipEmptyParts))
        entries.emplace_back(name, files::read(folder.filePath("entries/" + name)).value());
    return entries;
}
