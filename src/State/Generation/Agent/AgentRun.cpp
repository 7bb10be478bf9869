/*
 * Runs the tool as a child process and turns its output into callbacks. `start` gets the command
 * line from the tool's `Dialect`, `consume` feeds it each line and passes the events on, and
 * `finish` reports the outcome from the state that the dialect gathered. Since a callback may
 * destroy the run, no member is touched after one without a check.
 */
#include "State/Generation/Agent/AgentRun.h"

#include "State/Generation/Agent/Dialect.h"
#include "Support/Json.h"

namespace {

/// Calls a copy, which lives on when the callback destroys its run.
template <typename Callback, typename... Arguments>
void notify(Callback callback, const Arguments&... arguments)
{
    if (callback)
        callback(arguments...);
}

std::unique_ptr<Dialect> dialectOf(AITool tool)
{
    switch (tool) {
    case AITool::claude:
        return makeClaudeDialect();
    case AITool::codex:
        return makeCodexDialect();
    case AITool::gemini:
        return makeGeminiDialect();
    }
    Q_UNREACHABLE();
}

} // namespace

AgentRun::AgentRun(DetectedTool tool)
    : m_tool(std::move(tool))
    , m_dialect(dialectOf(m_tool.tool))
{
}

AgentRun::~AgentRun() = default;

void AgentRun::start(const Turn& turn)
{
    // The dialect learns here whether text is wanted, so `onText` must be set before `start`.
    const Dialect::CommandLine line = m_dialect->commandLine(turn, static_cast<bool>(onText));
    m_process = ChildProcess::launch({.program = m_tool.path.value_or(""),
                                      .arguments = line.arguments,
                                      .folder = turn.folder,
                                      .searchPath = m_tool.loginPath,
                                      .input = line.input});
    connect(m_process.get(), &QProcess::readyReadStandardOutput, this, &AgentRun::consume);
    connect(m_process.get(), &QProcess::finished, this, &AgentRun::finish);
}

void AgentRun::stop()
{
    if (!isRunning())
        return;
    m_wasTerminated = true;
    m_process->stop();
}

std::optional<QString> AgentRun::sessionId() const
{
    return m_dialect->sessionId;
}

bool AgentRun::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool AgentRun::consume()
{
    // Becomes null when a callback destroys the run; the loop must then end before it touches the
    // process or the dialect again.
    const QPointer alive(this);
    while (m_process->canReadLine()) {
        const QJsonObject line = QJsonDocument::fromJson(m_process->readLine()).object();
        for (const Dialect::Event& event : m_dialect->read(line)) {
            if (const auto* call = std::get_if<ToolCall>(&event))
                notify(onToolCall, *call);
            else if (const auto* result = std::get_if<Dialect::ToolResult>(&event))
                notify(onToolResult, result->failed);
            else
                notify(onText, std::get<Dialect::Text>(event).text);
            if (!alive)
                return false;
        }
    }
    return true;
}

void AgentRun::finish(int status, QProcess::ExitStatus ending)
{
    // Lines may still be waiting when the process ends, and the reply or an error may be among
    // them, so they are read before the outcome is decided.
    if (!consume())
        return;
    m_wasTerminated = m_wasTerminated || ending == QProcess::CrashExit;
    m_dialect->close();
    const bool ok = ending == QProcess::NormalExit && status == 0 && !m_dialect->reportedError;
    // Emptying `onExit` first keeps it from being called twice. The reply is copied because the
    // callback may destroy the dialect that owns it.
    notify(std::exchange(onExit, {}), ok, QString(m_dialect->reply));
}
