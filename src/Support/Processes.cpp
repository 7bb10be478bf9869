/*
 * Runs child programs as coroutines and puts questions to the user's login shell. `run` does the
 * waiting; `askLoginShell` hands it a script and keeps one line of the output, which `loginPath`
 * returns as it is and `findWithLoginShell` checks first. A failed start or a timeout reaches the
 * caller as an empty optional, not as an exception.
 */
#include "Support/Processes.h"

#include "Support/ChildProcess.h"
#include "Support/Completion.h"
#include "Support/Error.h"

namespace processes {
namespace {

// Ends the quotes, adds an escaped quote and opens them again: `it's` becomes `'it'\''s'`, a
// single word to the shell.
QString shellQuoted(QString word)
{
    return '\'' + word.replace('\'', R"('\'')") + '\'';
}

/// The last line of what the command prints: profiles may print banners before it.
QCoro::Task<std::optional<QString>> askLoginShell(QString command)
{
    const QString shell = qEnvironmentVariable("SHELL");
    const std::optional<Output> output = co_await run(isExecutable(shell) ? shell : "/bin/sh", {"-lc", command});
    if (!output)
        co_return std::nullopt;
    // The first trim drops the final line break, without which the last section would be empty:
    // "Hi\n/usr/bin/git\n" gives "/usr/bin/git". The scripts begin with `echo` so that a banner
    // without a line break cannot run into the answer.
    const QString line = QFile::decodeName(output->bytes).trimmed().section('\n', -1).trimmed();
    co_return line.isEmpty() ? std::nullopt : std::optional(line);
}

} // namespace

QCoro::Task<std::optional<Output>> run(QString program, QStringList arguments, std::chrono::milliseconds limit,
                                       QString searchPath)
{
    ChildProcess::Handle process;
    try {
        process = ChildProcess::launch({.program = program, .arguments = arguments, .searchPath = searchPath});
    } catch (const Error&) {
        co_return std::nullopt;
    }

    const Completion<bool> endedInTime;
    QObject::connect(process.get(), &QProcess::finished, [endedInTime] { endedInTime.resolve(true); });
    // The process is the timer's context, so the timer does nothing once the process is gone.
    QTimer::singleShot(limit, process.get(), [endedInTime] { endedInTime.resolve(false); });
    if (!co_await endedInTime.wait())
        co_return std::nullopt;
    co_return Output{.succeeded = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                     .bytes = process->readAllStandardOutput()};
}

bool isExecutable(const QString& path)
{
    const QFileInfo file(path);
    // Folders carry the execute bit too, hence `isFile`.
    return file.isAbsolute() && file.isFile() && file.isExecutable();
}

std::optional<QString> findIn(const QStringList& folders, const QString& name)
{
    for (const QString& folder : folders) {
        if (const QString path = QDir(folder).filePath(name); isExecutable(path))
            return path;
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> loginPath()
{
    // Not `echo $PATH`: some shells hold it as a list, and would print it with spaces.
    return askLoginShell("echo; printenv PATH");
}

QCoro::Task<std::optional<QString>> findWithLoginShell(QString name)
{
    const std::optional<QString> path = co_await askLoginShell("echo; command -v " + shellQuoted(name));
    // For a builtin or an alias the shell prints a bare name or a definition, which is no absolute
    // path and is dropped here.
    co_return isExecutable(path.value_or("")) ? path : std::nullopt;
}

} // namespace processes
