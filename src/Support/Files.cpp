/*
 * Wraps the file calls of Qt and the system, and turns failures of those that change the disk into
 * an `Error` worded by one helper. `read` reports failure as nothing instead, and `resourceText`
 * builds on it but ends the program. The temporary folder of fixed name is used only after its
 * owner and mode are checked, whoever made it.
 */
#include "Support/Files.h"

#include "Support/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

Error failure(const QString& verb, const QString& path, const QString& reason)
{
    return Error(QString("Couldn’t %1 “%2”: %3").arg(verb, QFileInfo(path).fileName(), reason));
}

} // namespace

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // On a failure midway `readAll` returns what it has so far, so only the error state tells a
    // part from the whole.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

QString resourceText(const QString& path)
{
    const std::optional<QByteArray> content = read(path);
    if (!content)
        qFatal("The resource %s is not in the build", qPrintable(path));
    return QString::fromUtf8(*content);
}

void write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // `commit` overlooks a failure to write what is still buffered, and would put an empty file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit())
        throw failure("save", path, file.errorString());
}

void copy(const QString& from, const QString& to)
{
    QFile file(from);
    // `QFile::copy` refuses to overwrite, so an existing target ends in the error.
    if (!file.copy(to))
        throw failure("copy", from, file.errorString());
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void remove(const QString& path)
{
    QFile file(path);
    if (!file.remove() && file.exists())
        throw failure("remove", path, file.errorString());
}

void makeFolder(const QString& path)
{
    // `mkpath` gives no reason for a failure; the text comes from `errno`, so nothing may run in
    // between.
    if (!QDir().mkpath(path))
        throw failure("create the folder", path, qt_error_string());
}

bool isOneComponent(const QString& name)
{
    // A null character would cut the path short in system calls.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar::Null);
}

bool isOwnPrivateFolder(const QString& path)
{
    // `lstat` looks at a link itself, so a link fails the folder test. Mode 0700 passes, 0750 does
    // not.
    struct stat status{};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString privateTemporaryFolder()
{
    // A fixed name, because AI tools find their earlier sessions by the folder they ran in.
    const QString path = QDir::temp().filePath(QString("drovik-%1").arg(::geteuid()));
    // The result of `mkdir` is not looked at, since it also fails for a folder left by an earlier
    // run; the check below decides.
    const QByteArray nativePath = QFile::encodeName(path);
    ::mkdir(nativePath.constData(), S_IRWXU);
    if (isOwnPrivateFolder(path))
        return path;

    // Another user took the name first.
    static const QTemporaryDir fallback;
    if (!fallback.isValid())
        throw failure("create the folder", path, fallback.errorString());
    return fallback.path();
}

QString dataFolder()
{
    // With the program in `/usr/bin` this is `/usr/share/drovik`.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/drovik");
}

} // namespace files
