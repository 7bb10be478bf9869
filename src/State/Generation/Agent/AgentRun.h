#pragma once

#include "State/Generation/Agent/AITool.h"
#include "Support/ChildProcess.h"

#include <QJsonObject>

#include <functional>

class Dialect;

/// One turn of an AI tool: a child process whose stream of events arrives as callbacks, on the main thread.
///
/// Set the callbacks, then `start`. Destroying the run, also from inside a callback, ends the process silently.
class AgentRun : public QObject {
public:
    /// The tool used one of its own tools. Codex CLI and Gemini CLI report only "Read" and "Grep".
    struct ToolCall {
        QString name;
        QJsonObject input;

        bool operator==(const ToolCall&) const = default;
    };

    enum class Access { readAndSearch, readOnly };

    struct Turn {
        QString folder;
        QString prompt;
        /// The conversation to continue. Gemini CLI cannot, and starts a new one.
        std::optional<QString> resume;
        /// Further folders that the tool may read.
        QStringList extraDirs;
        /// Pictures to attach. Only Codex CLI takes them; name them in the prompt for the others.
        QStringList images;
        std::optional<QString> system;
        Access access = Access::readAndSearch;
    };

    explicit AgentRun(DetectedTool tool);
    ~AgentRun() override;

    std::function<void(const ToolCall& call)> onToolCall;
    std::function<void(bool failed)> onToolResult;
    /// A piece of the answer: a fragment or a whole message, depending on the tool.
    std::function<void(const QString& text)> onText;
    /// Called once. A turn that failed may still have a reply, often the tool's error text.
    std::function<void(bool ok, const QString& reply)> onExit;

    /// Throws `Error` when the tool cannot be launched; no callback follows then.
    void start(const Turn& turn);
    /// Ends the tool and what it started. `onExit` follows.
    void stop();

    AITool tool() const { return m_tool.tool; }
    std::optional<QString> sessionId() const;
    bool isRunning() const;
    /// Whether the process was stopped, or ended by a signal.
    bool wasTerminated() const { return m_wasTerminated; }

private:
    /// False when a callback destroyed the run.
    bool consume();
    void finish(int status, QProcess::ExitStatus ending);

    DetectedTool m_tool;
    std::unique_ptr<Dialect> m_dialect;
    ChildProcess::Handle m_process;
    bool m_wasTerminated = false;
};
