#pragma once

#include "Local/Storage/LocalLibrary.h"
#include "Support/Error.h"

#include <QLockFile>

/// The library is open in another process, which may be writing to it.
class LibraryInUse : public Error {
    using Error::Error;
    friend class LibraryLock;
};

/// Keeps every other process off the library while it lives. Two processes on one library would give the same ids
/// to different things and remove each other's pictures.
class LibraryLock {
public:
    /// Throws `LibraryInUse` while a live process holds the library. The lock of a process that has ended is taken
    /// over, and so is one that came with a copy of the library, from this computer or another.
    explicit LibraryLock(const LocalLibrary& library);

private:
    bool takeOver();

    const QString m_path;
    QLockFile m_file;
};
