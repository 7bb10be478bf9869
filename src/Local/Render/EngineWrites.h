#pragma once

#include <QByteArray>

#include <optional>
#include <sys/types.h>
#include <unordered_map>

/// How much fresh memory of the application the web engine's own threads have written.
///
/// The engine keeps what a page makes in the application, blobs and databases, and its threads write it there, while
/// the application's own pictures and archives are written by threads of the application's. The kernel counts, for
/// each thread, the pages of fresh memory that it was the first to touch. Not safe for several threads at once.
class EngineWrites {
public:
    /// Bytes since the first reading, which only grows; nothing when no thread of the engine is known by its name, and
    /// so nothing can be told apart.
    std::optional<qint64> total();

private:
    /// Each thread's count when it was last read; one that ends takes only what it wrote since then with it.
    std::unordered_map<pid_t, qint64> m_counts;
    qint64 m_total = 0;
};

namespace proc {

/// One of the short files that the kernel writes about processes, at `path` within the open folder `folder` (or from
/// `AT_FDCWD`), read without Qt's cost, as the guard reads them many times a second; nothing when it cannot be read.
std::optional<QByteArray> read(int folder, const char* path);

} // namespace proc
