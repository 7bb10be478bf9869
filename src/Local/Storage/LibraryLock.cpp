#include "Local/Storage/LibraryLock.h"

#include "Support/Files.h"

#include <QDateTime>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

/// Long enough for a process that has just made its lock to write its name into it.
constexpr qint64 unnamedLockMs = 10'000;

/// Whether a live process holds the lock that `QLockFile` has refused to take. `QLockFile` keeps a lock of the
/// system on its file, which ends with the process and does not come along with a copy of the library, where the
/// name of the process does.
bool isHeld(const QString& path)
{
    const std::optional<QByteArray> content = files::read(path);
    if (!content)
        return false;
    // The process id comes first, and is written once the lock of the system is in place.
    bool namesProcess = false;
    content->split('\n').value(0).toLongLong(&namesProcess);
    if (!namesProcess)
        return QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime()) < unnamedLockMs;

    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return errno != ENOENT;
    // Where the system cannot tell, the lock is not given up either.
    const bool isLocked = ::flock(file, LOCK_EX | LOCK_NB) != 0;
    ::close(file);
    return isLocked;
}

} // namespace

LibraryLock::LibraryLock(const LocalLibrary& library)
    : m_path(library.lockFile())
    , m_file(m_path)
{
    // A process that is merely slow keeps its lock however old it is.
    m_file.setStaleLockTime(0);
    if (m_file.tryLock(0) || (m_file.error() == QLockFile::LockFailedError && takeOver()))
        return;
    // The lock is the first thing written, so a folder that cannot be written to shows here.
    if (m_file.error() == QLockFile::PermissionError) {
        throw Error("Drovik can’t write to the library’s folder " + QFileInfo(m_path).absolutePath()
                    + ". Make it writable, then try again.");
    }
    if (m_file.error() != QLockFile::LockFailedError)
        throw Error("Couldn’t lock the library at " + m_path + '.');

    qint64 process = 0;
    QString host;
    QString program;
    QString holder = "another program";
    if (m_file.getLockInfo(&process, &host, &program))
        holder
            = QString("%1 (process %2)").arg(program.isEmpty() ? "another program" : program, QString::number(process));
    throw LibraryInUse("The library is open in " + holder + ". Quit it there, then try again.");
}

bool LibraryLock::takeOver()
{
    // Two processes that both find the lock left behind must not both remove it: the second would remove the lock
    // that the first has just taken. `QLockFile` removes a lock of a process that has ended under this name too.
    QLockFile turn(m_path + ".rmlock");
    if (!turn.tryLock(2000) || isHeld(m_path))
        return false;
    m_file.removeStaleLockFile();
    return m_file.tryLock(0);
}
