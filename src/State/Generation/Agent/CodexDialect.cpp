/*
 * Builds the command line for Codex CLI and reads its stream of JSON lines. Shell commands are
 * translated into the "Read" and "Grep" calls that the rest of the program knows, and messages
 * arrive whole. The thread's id is kept so that a later turn can resume it.
 */
#include "State/Generation/Agent/Dialect.h"
#include "Support/Json.h"

namespace {

/// The command inside a wrapper such as `bash -lc '…'`.
QString unwrapped(const QString& command)
{
    // The lazy group leaves the closing quotes to the end of the pattern: `bash -lc 'cat a.txt'`
    // gives `cat a.txt`. A command without such a wrapper is returned as it is.
    static const QRegularExpression wrapper(R"(\A(?:bash|/bin/|zsh)[^'"]*['"]['" ]*(.*?)['" ]*\z)",
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = wrapper.match(command);
    return match.hasMatch() ? match.captured(1) : command;
}

/// Printing a file counts as reading it, and every other command as a search.
AgentRun::ToolCall codexCall(const QString& command)
{
    static const QStringList printers{"cat", "sed", "head", "tail", "nl", "less", "bat"};
    const QStringList words = unwrapped(command).split(' ', Qt::SkipEmptyParts);
    if (printers.contains(words.value(0))) {
        // The file usually comes last, so the search runs backwards past options, words without a
        // dot and line ranges: `sed -n 1,5p notes.txt | head -20` gives `notes.txt`.
        for (const QString& word : words | std::views::reverse) {
            if (!word.startsWith('-') && word.contains('.') && !word.contains(','))
                return {"Read", {{"file_path", word}}};
        }
    }
    return {"Grep", {{"command", command}}};
}

/// Codex CLI's stream of items: shell commands and whole messages.
class CodexDialect : public Dialect {
public:
    CommandLine commandLine(const AgentRun::Turn& turn, bool) override
    {
        const QString prompt = withSystemPrompt(turn);
        CommandLine line{.arguments = {"exec"}, .input = overflow(prompt)};
        // A resumed turn sets the sandbox through `-c` and passes no folder, unlike a new one.
        if (turn.resume) {
            line.arguments
                += {"resume", "--json", "--skip-git-repo-check", "-c", R"(sandbox_mode="read-only")", *turn.resume};
        } else {
            line.arguments += {"--json", "--skip-git-repo-check", "-s", "read-only", "-C", turn.folder};
        }
        // "-" makes the tool read the prompt from standard input.
        line.arguments += line.input.isEmpty() ? prompt : "-";
        // `-i` takes several values, so it comes after the prompt, which would otherwise be taken
        // for a picture.
        if (!turn.images.isEmpty())
            line.arguments += QStringList{"-i"} + turn.images;
        return line;
    }

    QList<Event> read(const QJsonObject& line) override
    {
        const QString type = line["type"].toString();
        const QJsonValue item = line["item"];
        if (type == "thread.started") {
            sessionId = json::string(line["thread_id"]);
        } else if (type == "item.started" && item["type"] == "command_execution") {
            return {codexCall(item["command"].toString())};
        } else if (type == "item.completed" && item["type"] == "command_execution") {
            return {ToolResult{item["exit_code"].toInteger() != 0}};
        } else if (type == "item.completed" && item["type"] == "agent_message") {
            // Each message replaces the one before, so the last one is left as the turn's reply.
            reply = item["text"].toString();
            return {Text{reply}};
        } else if (type == "turn.failed") {
            noteFailure(line);
        }
        return {};
    }
};

} // namespace

std::unique_ptr<Dialect> makeCodexDialect()
{
    return std::make_unique<CodexDialect>();
}
