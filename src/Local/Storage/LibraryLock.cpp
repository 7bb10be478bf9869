#include "Local/Storage/LibraryLock.h"

LibraryLock::LibraryLock(const LocalLibrary& library)
    : m_file(library.lockFile())
{
    // Only a process that has ended leaves its lock behind: one that is merely slow keeps it however old it is.
    m_file.setStaleLockTime(0);
    if (m_file.tryLock(0))
        return;
    if (m_file.error() != QLockFile::LockFailedError)
        throw Error("Couldn’t lock the library at " + library.lockFile() + '.');

    qint64 process = 0;
    QString host;
    QString program;
    QString holder = "another program";
    if (m_file.getLockInfo(&process, &host, &program))
        holder
            = QString("%1 (process %2)").arg(program.isEmpty() ? "another program" : program, QString::number(process));
    throw LibraryInUse("The library is open in " + holder + ". Quit it there, then try again.");
}
