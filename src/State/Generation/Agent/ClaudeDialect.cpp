/*
 * Builds Claude Code's command line and reads its stream of JSON lines. Text comes from the
 * partial messages, tool calls from the assistant's messages and their results from the user's.
 * The closing result sets the reply and the error flag, which the run reads when the process ends.
 */
#include "State/Generation/Agent/Dialect.h"
#include "Support/Json.h"

namespace {

QStringList permissionFlags(AgentRun::Access access)
{
    // Both accesses allow "Read" and refuse the tools that edit or run commands. The two search
    // tools go to one list or the other: allowed with `readAndSearch`, refused with `readOnly`,
    // along with web access and subtasks.
    const QStringList searching{"Glob", "Grep"};
    QStringList allowed{"--allowedTools", "Read"};
    QStringList refused{"--disallowedTools", "Edit", "Write", "Bash", "NotebookEdit"};
    if (access == AgentRun::Access::readAndSearch)
        allowed << searching;
    else
        refused << searching + QStringList{"WebFetch", "WebSearch", "Task"};
    return allowed + refused;
}

/// Claude Code's stream of messages, which ends with a result.
class ClaudeDialect : public Dialect {
public:
    CommandLine commandLine(const AgentRun::Turn& turn, bool wantsText) override
    {
        // A prompt that is too long for an argument goes in through standard input, and `-p` then
        // stands without one.
        CommandLine line{.arguments = {"-p"}, .input = overflow(turn.prompt)};
        if (line.input.isEmpty())
            line.arguments += turn.prompt;
        line.arguments += {"--output-format", "stream-json", "--verbose", "--strict-mcp-config"};
        if (wantsText)
            line.arguments += "--include-partial-messages";
        if (turn.system)
            line.arguments += {"--append-system-prompt", *turn.system};
        if (turn.resume)
            line.arguments += {"--resume", *turn.resume};
        for (const QString& folder : turn.extraDirs)
            line.arguments += {"--add-dir", folder};
        // These options take several values, so they follow the prompt, which they could otherwise
        // swallow.
        line.arguments += permissionFlags(turn.access);
        return line;
    }

    QList<Event> read(const QJsonObject& line) override
    {
        if (const auto session = json::string(line["session_id"]))
            sessionId = session;

        const QString type = line["type"].toString();
        if (type == "stream_event") {
            const QJsonValue delta = line["event"]["delta"];
            // Text is emitted here alone; the loop below skips text blocks in whole messages, so
            // that nothing is reported twice.
            if (delta["type"] == "text_delta" && delta["text"].isString())
                return {Text{delta["text"].toString()}};
        } else if (type == "result") {
            reply = line["result"].toString();
            reportedError = line["is_error"].toBool();
        }

        QList<Event> events;
        // One message can hold several blocks, so a line may give several events; a line without
        // content gives none.
        for (const QJsonObject& block : json::objects(line["message"]["content"]).value_or(QList<QJsonObject>())) {
            if (type == "assistant" && block["type"] == "tool_use")
                events.append(AgentRun::ToolCall{block["name"].toString(), block["input"].toObject()});
            else if (type == "user" && block["type"] == "tool_result")
                events.append(ToolResult{block["is_error"].toBool()});
        }
        return events;
    }
};

} // namespace

std::unique_ptr<Dialect> makeClaudeDialect()
{
    return std::make_unique<ClaudeDialect>();
}
