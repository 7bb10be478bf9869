#include "Local/Storage/LibraryLock.h"

#include "Support/Files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>

namespace {

/// Long enough for a process that has just made its lock to write its name into it.
constexpr qint64 unnamedLockMs = 10'000;

/// Whether a process on this computer may hold the lock that `QLockFile` has found held. Computers are told apart as
/// `QLockFile` does: by the machine's id, or by the host name in a lock that has no id.
bool mayBeHeldHere(const QString& path)
{
    const std::optional<QByteArray> content = files::read(path);
    if (!content)
        return false;
    // The process id, the program, the host name, the machine id.
    const QList<QByteArray> lines = content->split('\n');
    bool namesProcess = false;
    lines.value(0).toLongLong(&namesProcess);
    if (!namesProcess)
        return QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime()) < unnamedLockMs;
    const QByteArray machine = lines.value(3);
    return machine.isEmpty() ? QString::fromUtf8(lines.value(2)) == QSysInfo::machineHostName()
                             : machine == QSysInfo::machineUniqueId();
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
    // Two processes that both found the lock left behind must not both remove it: the second would remove the lock
    // that the first has just taken. Unlike the library's, this lock is old after a while, wherever it was written.
    QLockFile turn(m_path + ".takeover");
    if (!turn.tryLock(2000) || mayBeHeldHere(m_path))
        return false;
    m_file.removeStaleLockFile();
    return m_file.tryLock(0);
}
