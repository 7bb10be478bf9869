#pragma once

#include "State/Generation/Agent/AgentRun.h"

#include <variant>

/// How one AI tool is called and what its events mean, together with what they have told so far.
class Dialect {
public:
    struct CommandLine {
        QStringList arguments;
        /// The prompt, when it is too large for an argument.
        QByteArray input;
    };

    struct ToolResult {
        bool failed = false;
    };
    struct Text {
        QString text;
    };
    using Event = std::variant<AgentRun::ToolCall, ToolResult, Text>;

    virtual ~Dialect() = default;

    virtual CommandLine commandLine(const AgentRun::Turn& turn, bool wantsText) = 0;
    /// Takes in one line of the tool's output.
    virtual QList<Event> read(const QJsonObject& line) = 0;
    /// The output has ended.
    virtual void close() { }

    std::optional<QString> sessionId;
    QString reply;
    bool reportedError = false;

protected:
    /// The prompt for a tool that has no flag for a system prompt.
    static QString withSystemPrompt(const AgentRun::Turn& turn);
    /// The prompt as standard input if no argument can hold it, else nothing.
    static QByteArray overflow(const QString& prompt);

    /// The tool reported that the turn failed. An answer that it gave before stays the reply.
    void noteFailure(const QJsonObject& line);
};

std::unique_ptr<Dialect> makeClaudeDialect();
std::unique_ptr<Dialect> makeCodexDialect();
std::unique_ptr<Dialect> makeGeminiDialect();
