#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

#include <chrono>
#include <optional>

/// Short commands and the user's login shell. Nothing here blocks; call it on a thread with an event loop.
namespace processes {

struct Output {
    /// Whether the program ended by itself with status 0.
    bool succeeded = false;
    QByteArray bytes;
};

/// Runs a program to its end and gives its standard output; nothing when it cannot be started, or is stopped because
/// it outlasts `limit`. A `searchPath` that is not empty replaces its PATH.
QCoro::Task<std::optional<Output>> run(QString program, QStringList arguments,
                                       std::chrono::milliseconds limit = std::chrono::seconds(30),
                                       QString searchPath = {});

/// Whether there is a file that can be run; links are followed.
bool isExecutable(const QString& path);

/// The first executable of that name in the folders.
std::optional<QString> findIn(const QStringList& folders, const QString& name);

/// The PATH of the user's login shell. An application started from the desktop often has a shorter one.
QCoro::Task<std::optional<QString>> loginPath();

/// The executable that the user's login shell runs for `name`.
QCoro::Task<std::optional<QString>> findWithLoginShell(QString name);

} // namespace processes
