/*
 * Translates one small set of calls into the JSON lines of three command-line tools. `Voice::of`
 * picks the speaker by the tool's name and hands it the arguments, in which it looks for the
 * prompt and, for some tools, for options that shape the stream. The events go through `send` to
 * `writeAwkwardly`, so a reader gets a line in two pieces and has to join them. The order of the
 * calls is up to the caller; nothing here checks it.
 */
#include "Voice.h"

#include <cstdio>

namespace {

void send(const QJsonObject& event)
{
    writeAwkwardly(QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n');
}

/// The text in about three pieces, cut between words.
QStringList fragments(const QString& text)
{
    QStringList pieces;
    // The space at a cut opens the next piece, so the pieces joined give the text again. "a b c d
    // e f g h" has 15 characters, so the search starts 6 past each start and gives "a b c d", " e
    // f g" and " h". The 1 keeps a search from finding the space at `start`, which would give an
    // empty piece and no progress.
    for (qsizetype start = 0; start < text.size(); start += pieces.last().size()) {
        const qsizetype space = text.indexOf(' ', start + text.size() / 3 + 1);
        pieces.append(text.mid(start, space < 0 ? -1 : space - start));
    }
    return pieces;
}

std::optional<QString> promptAfterFlag(const QStringList& arguments)
{
    // `value` gives an empty string past the end, so a lone `-p` counts as an empty prompt, while
    // `-p --verbose` means that the prompt comes on standard input.
    const QString next = arguments.value(1);
    return arguments.value(0) == "-p" && !next.startsWith("--") ? std::optional(next) : std::nullopt;
}

class Claude : public Voice {
    QString version() const override { return "2.0.14 (Claude Code)"; }
    std::optional<QString> prompt() const override { return promptAfterFlag(m_arguments); }

    void open(const QString& session) override { send({{"type", "system"}, {"session_id", session}}); }

    void say(const QString& text) override
    {
        // The pieces are sent on request, and the whole message follows in either case, so a
        // reader that takes both has the text twice.
        if (m_arguments.contains("--include-partial-messages")) {
            for (const QString& piece : fragments(text)) {
                const QJsonObject delta{{"type", "text_delta"}, {"text", piece}};
                send({{"type", "stream_event"}, {"event", QJsonObject{{"delta", delta}}}});
            }
        }
        message("assistant", {{"type", "text"}, {"text", text}});
    }

    void search() override { use("Grep", {{"pattern", "View"}}); }
    void read(const QString& path) override { use("Read", {{"file_path", path}}); }

    void close(const QString& reply, const std::optional<QString>& error) override
    {
        // The result carries the reply once more, or the error's text in its place.
        send({{"type", "result"}, {"is_error", error.has_value()}, {"result", error.value_or(reply)}});
    }

    static void use(const QString& name, const QJsonObject& input)
    {
        message("assistant", {{"type", "tool_use"}, {"name", name}, {"input", input}});
        // The search is the use that fails here, as in the other two voices, so a reader meets a
        // failed step next to reads that succeed.
        message("user", {{"type", "tool_result"}, {"is_error", name == "Grep"}});
    }

    static void message(const QString& type, const QJsonObject& block)
    {
        send({{"type", type}, {"message", QJsonObject{{"content", QJsonArray{block}}}}});
    }
};

class Codex : public Voice {
    QString version() const override { return "codex-cli 0.46.0"; }

    std::optional<QString> prompt() const override
    {
        // Arguments from `-i` on are left out: `exec plan -i a.png` gives "plan". Without `-i` the
        // index is -1, for which `mid` keeps the whole list. At least one argument must stand
        // before `-i`, as `last` needs an element.
        const QString last = m_arguments.mid(0, m_arguments.indexOf("-i")).last();
        return last == "-" ? std::nullopt : std::optional(last);
    }

    void open(const QString& session) override
    {
        if (!session.isEmpty())
            send({{"type", "thread.started"}, {"thread_id", session}});
    }

    void say(const QString& text) override
    {
        send({{"type", "item.completed"}, {"item", QJsonObject{{"type", "agent_message"}, {"text", text}}}});
    }

    // Status 1 is how `rg` says that nothing matched.
    void search() override { execute("rg -n View .", 1); }
    void read(const QString& path) override { execute("bash -lc \"sed -n '1,200p' " + path + '"', 0); }

    void close(const QString&, const std::optional<QString>& error) override
    {
        // The reply is not repeated here, so it reaches the reader through `say` alone.
        if (error)
            send({{"type", "turn.failed"}, {"error", QJsonObject{{"message", *error}}}});
        else
            send({{"type", "turn.completed"}});
    }

    static void execute(const QString& command, int status)
    {
        // The same item goes out twice; the exit code is added for the second event, when the
        // command has ended.
        QJsonObject item{{"type", "command_execution"}, {"command", command}};
        send({{"type", "item.started"}, {"item", item}});
        item["exit_code"] = status;
        send({{"type", "item.completed"}, {"item", item}});
    }
};

class Gemini : public Voice {
    QString version() const override { return "0.9.1"; }
    std::optional<QString> prompt() const override { return promptAfterFlag(m_arguments); }

    void open(const QString&) override
    {
        // The id is the one that the caller chose with `--session-id`; the `session` passed in
        // goes unused.
        send({{"type", "init"}, {"session_id", m_arguments.value(m_arguments.indexOf("--session-id") + 1)}});
        // A message that is not the assistant's, so a reader has to look at the role before it
        // takes the content as an answer.
        send({{"type", "message"}, {"role", "user"}, {"content", "The prompt, echoed."}});
    }

    void say(const QString& text) override
    {
        // No whole message follows the pieces, unlike with Claude; a reader must join them.
        for (const QString& piece : fragments(text))
            send({{"type", "message"}, {"role", "assistant"}, {"content", piece}});
    }

    void search() override { use("search_file_content", {{"pattern", "View"}}, "error"); }
    void read(const QString& path) override { use("read_file", {{"absolute_path", path}}, "success"); }

    void close(const QString&, const std::optional<QString>& error) override
    {
        if (error)
            send({{"type", "result"}, {"status", "error"}, {"error", QJsonObject{{"message", *error}}}});
        else
            send({{"type", "result"}, {"status", "success"}});
    }

    static void use(const QString& name, const QJsonObject& parameters, const QString& status)
    {
        send({{"type", "tool_use"}, {"tool_name", name}, {"parameters", parameters}});
        send({{"type", "tool_result"}, {"status", status}});
    }
};

} // namespace

std::unique_ptr<Voice> Voice::of(const QString& tool, const QStringList& arguments)
{
    std::unique_ptr<Voice> voice;
    // Any name other than these two plays Claude.
    if (tool == "codex")
        voice = std::make_unique<Codex>();
    else if (tool == "gemini")
        voice = std::make_unique<Gemini>();
    else
        voice = std::make_unique<Claude>();
    // Set after construction, so a subclass can't use the arguments in its constructor.
    voice->m_arguments = arguments;
    return voice;
}

void writeAwkwardly(const QByteArray& bytes)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut before the first of them
    // splits that character. In "für" the bytes are 66 C3 BC 72 and the cut is at 2, after C3.
    // Plain ASCII is cut in half.
    const auto insideCharacter = std::ranges::find_if(bytes, [](char byte) { return (byte & 0xC0) == 0x80; });
    const qsizetype cut = insideCharacter == bytes.end() ? bytes.size() / 2 : insideCharacter - bytes.begin();
    std::fwrite(bytes.constData(), 1, cut, stdout);
    // Without the flush the first piece would wait in the buffer, and both would leave together
    // after the pause.
    std::fflush(stdout);
    QThread::msleep(2);
    // The rest is not followed by a pause, so that it often arrives together with the start of the next line.
    std::fwrite(bytes.constData() + cut, 1, bytes.size() - cut, stdout);
    std::fflush(stdout);
}
