#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

/// What a run of some of this program's tests, in a process of their own, ended with.
struct ProgramRun {
    /// -1 when it crashed.
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

/// Runs the tests that `filter` names in a new process of this program, with `environment` added to this one's.
/// Several may run at once.
class ThisProgram {
public:
    ThisProgram(const QString& filter, const QProcessEnvironment& environment = {});
    ~ThisProgram();
    ThisProgram(const ThisProgram&) = delete;
    ThisProgram& operator=(const ThisProgram&) = delete;

    /// Waits for it to end.
    ProgramRun finish();

private:
    struct Child;
    std::unique_ptr<Child> m_child;
};
