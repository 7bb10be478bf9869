/*
 * Drives the Gemini CLI for one turn. `commandLine` builds the arguments or the standard input,
 * `read` turns each JSON line of the output into events, and `close` settles the reply when the
 * output ends. Both work on `m_turnText`, which gathers the fragments and is emptied at each use
 * of a tool, so that only the last answer remains.
 */
#include "State/Generation/Agent/Dialect.h"

namespace {

AgentRun::ToolCall geminiCall(const QString& name, const QJsonObject& parameters)
{
    // A tool that is not one of these two counts as a search and keeps its parameters as they
    // came.
    if (name != "read_file" && name != "read_many_files")
        return {"Grep", parameters};
    // The first key that is present decides, whatever its type: {"path": "a.h"} becomes
    // {"file_path": "a.h"}, while a list of paths gives a Read without parameters.
    for (const char* key : {"file_path", "absolute_path", "path"}) {
        if (const QJsonValue path = parameters[key]; !path.isUndefined())
            return {"Read", path.isString() ? QJsonObject{{"file_path", path}} : QJsonObject()};
    }
    return {"Read", {}};
}

/// Gemini CLI's stream of text fragments. The reply is what it wrote after its last use of a tool.
class GeminiDialect : public Dialect {
public:
    CommandLine commandLine(const AgentRun::Turn& turn, bool) override
    {
        // Known before any output arrives; an `init` line may still replace it in `read`.
        sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString prompt = withSystemPrompt(turn);
        CommandLine line{.input = overflow(prompt)};
        if (line.input.isEmpty())
            line.arguments += {"-p", prompt};
        line.arguments += {"--output-format", "stream-json", "--skip-trust", "--session-id", *sessionId};
        for (const QString& folder : turn.extraDirs)
            line.arguments += {"--include-directories", folder};
        return line;
    }

    QList<Event> read(const QJsonObject& line) override
    {
        const QString type = line["type"].toString();
        if (type == "init" && line["session_id"].isString()) {
            sessionId = line["session_id"].toString();
        } else if (type == "message" && line["role"] == "assistant") {
            const QString content = line["content"].toString();
            m_turnText += content;
            return {Text{content}};
        } else if (type == "tool_use") {
            m_turnText.clear();
            return {geminiCall(line["tool_name"].toString(), line["parameters"].toObject())};
        } else if (type == "tool_result") {
            return {ToolResult{line["status"] == "error"}};
        } else if (type == "result") {
            // Set before `noteFailure`, which leaves an existing answer alone.
            reply = m_turnText;
            if (line["status"] == "error")
                noteFailure(line);
        }
        return {};
    }

    void close() override
    {
        // Without a `result` line the reply is still empty here.
        if (reply.isEmpty())
            reply = m_turnText;
    }

private:
    QString m_turnText;
};

} // namespace

std::unique_ptr<Dialect> makeGeminiDialect()
{
    return std::make_unique<GeminiDialect>();
}
