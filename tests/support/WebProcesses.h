#pragma once

#include <QList>

// Watching the processes that the web engine starts.

/// The children of a process, their children, and so on.
QList<qint64> descendantsOf(qint64 process);
/// Whether the process is one that shows web pages.
bool isWebContentProcess(qint64 process);
/// Also true for one that nobody has collected yet.
bool hasEnded(qint64 process);
/// The bytes that the process holds in memory now; 0 once it has ended.
qint64 residentSize(qint64 process);
