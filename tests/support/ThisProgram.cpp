/*
 * Starts the test binary that is now running once more as a child process, limited to the tests
 * that a GoogleTest filter names. The constructor does not wait for the child, so several can
 * overlap; finish() blocks until it ends, then reads its output from files in a temporary folder.
 */
#include "support/ThisProgram.h"

#include "Support/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

struct ThisProgram::Child {
    QProcess process;
    // Its output goes to files, so that it never waits for a reader.
    QTemporaryDir output;
};

ThisProgram::ThisProgram(const QString& filter, const QProcessEnvironment& environment)
    : m_child(std::make_unique<Child>())
{
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    // Inserted last, so that the caller's value replaces an inherited one.
    all.insert(environment);
    m_child->process.setProcessEnvironment(all);
    m_child->process.setStandardOutputFile(m_child->output.filePath("out"));
    m_child->process.setStandardErrorFile(m_child->output.filePath("err"));
    m_child->process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
}

ThisProgram::~ThisProgram()
{
    // The folder is destroyed before the process object, so the child must have stopped writing by
    // then.
    m_child->process.kill();
    m_child->process.waitForFinished(-1);
}

ProgramRun ThisProgram::finish()
{
    m_child->process.waitForFinished(-1);
    const bool ended = m_child->process.exitStatus() == QProcess::NormalExit;
    return {.exitCode = ended ? m_child->process.exitCode() : -1,
            .output = files::read(m_child->output.filePath("out")).value_or(""),
            .errors = files::read(m_child->output.filePath("err")).value_or("")};
}
