#pragma once

#include <QProcess>

#include <memory>

/// A program that runs in a process group of its own, so that ending it also ends whatever it started.
///
/// Its error output is discarded. Letting go of the handle stops it without waiting for it.
class ChildProcess : public QProcess {
public:
    struct Command {
        QString program;
        QStringList arguments;
        /// The working folder; the application's own when empty.
        QString folder;
        /// Replaces PATH, unless it is empty.
        QString searchPath;
        /// Standard input, which is closed after it.
        QByteArray input;
    };

    struct Release {
        void operator()(ChildProcess* process) const;
    };
    using Handle = std::unique_ptr<ChildProcess, Release>;

    /// Throws `Error` when the program cannot be started.
    static Handle launch(const Command& command);

    ~ChildProcess() override;

    /// Asks the group to end, and kills it if it is still there a moment later.
    void stop();

private:
    ChildProcess();

    void signalGroup(int signal) const;

    qint64 m_group = 0;
};
