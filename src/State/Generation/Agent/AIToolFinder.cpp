/*
 * Looks for the tools in a list of folders and, if the places allow it, through the login shell.
 * `locate` does the search for one tool; `detectTools` adds versions through `examine`, while
 * `preferred` stops at the first usable tool and keeps its answer for a while. The login shell's
 * PATH is kept once it is known, and the searches share it.
 */
#include "State/Generation/Agent/AIToolFinder.h"

#include "Support/Async.h"
#include "Support/Processes.h"
#include "Support/Settings.h"

using namespace std::chrono_literals;

namespace {

constexpr auto answerLifetime = 10s;

/// The first word of the first line that begins with a digit: "codex-cli 0.46.0" gives "0.46.0".
std::optional<QString> versionIn(const QByteArray& output)
{
    // Only the first line counts, and a word such as "v1.2" is passed over because it begins with
    // a letter.
    const QString firstLine = QString::fromUtf8(output).trimmed().section('\n', 0, 0).trimmed();
    for (const QString& word : firstLine.split(' ', Qt::SkipEmptyParts)) {
        if (word.front().isDigit())
            return word;
    }
    return std::nullopt;
}

} // namespace

AIToolFinder::Places AIToolFinder::Places::standard()
{
    // `asksLoginShell` stays false here, so `locate` returns right after the folders and leaves
    // `loginPath` empty.
    if (const QString only = qEnvironmentVariable("DROVIK_AI_TOOLS_PATH"); !only.isEmpty())
        return {.folders = only.split(':', Qt::SkipEmptyParts)};

    const QString home = QDir::homePath();
    QStringList folders{home + "/.local/bin",      home + "/.claude/local", "/opt/homebrew/bin", "/usr/local/bin",
                        home + "/.npm-global/bin", home + "/.bun/bin",      home + "/.volta/bin"};
    // Version managers are set up by interactive shells alone, so the login shell may not know their npm folder.
    if (const QString prefix = qEnvironmentVariable("NPM_CONFIG_PREFIX"); !prefix.isEmpty())
        folders.append(prefix + "/bin");
    if (const QString bin = qEnvironmentVariable("NVM_BIN"); !bin.isEmpty())
        folders.append(bin);
    return {.folders = folders, .asksLoginShell = true};
}

AIToolFinder::AIToolFinder(Settings& settings, Places places)
    : m_settings(settings)
    , m_places(std::move(places))
{
}

std::optional<AITool> AIToolFinder::saved() const
{
    return aiTool(m_settings.string(settingKey).value_or(""));
}

void AIToolFinder::setSaved(std::optional<AITool> tool)
{
    m_settings.setString(settingKey, tool ? rawValue(*tool) : QString(""));
}

QCoro::Task<QList<DetectedTool>> AIToolFinder::detectTools()
{
    // A QCoro task runs as soon as it is created, up to its first suspension. Creating them all
    // before awaiting any lets the searches overlap, and awaiting them in order keeps the order of
    // `allAITools`.
    std::vector<QCoro::Task<DetectedTool>> searches;
    for (const AITool tool : allAITools)
        searches.push_back(examine(tool));

    QList<DetectedTool> tools;
    for (QCoro::Task<DetectedTool>& search : searches)
        tools.append(co_await search);
    co_return tools;
}

QCoro::Task<std::optional<DetectedTool>> AIToolFinder::preferred()
{
    const std::optional<AITool> choice = saved();
    // The answer is tied to the choice that it was made for, so a changed setting takes effect at
    // once instead of after the lifetime.
    if (m_lastAnswer && m_lastAnswer->saved == choice && !m_lastAnswer->expiry.hasExpired())
        co_return std::as_const(m_lastAnswer->tool);

    QList<AITool> candidates(allAITools.begin(), allAITools.end());
    // The others keep their order: with gemini saved, the search goes gemini, claude, codex.
    if (choice)
        candidates.move(candidates.indexOf(*choice), 0);

    std::optional<DetectedTool> answer;
    for (const AITool tool : candidates) {
        if (const DetectedTool found = co_await whileAlive(this, locate(tool)); found.isUsable()) {
            answer = found;
            break;
        }
    }
    // A search that found nothing is remembered too, so it is not repeated until the answer
    // expires. `choice` is the setting as read before the search; if it changed meanwhile, the
    // next call does not match and searches again.
    m_lastAnswer = Answer{choice, QDeadlineTimer(answerLifetime), answer};
    co_return answer;
}

QCoro::Task<DetectedTool> AIToolFinder::locate(AITool tool)
{
    DetectedTool found{.tool = tool, .path = processes::findIn(m_places.folders, rawValue(tool))};
    if (!m_places.asksLoginShell)
        co_return found;

    if (!found.path)
        found.path = co_await whileAlive(this, processes::findWithLoginShell(rawValue(tool)));
    if (!found.path)
        co_return found;

    // Only a PATH that was found is kept; after a failure the next search asks again.
    if (!m_loginPath)
        m_loginPath = co_await whileAlive(this, processes::loginPath());
    // A tool installed with npm needs the `node` that lies beside it.
    if (m_loginPath)
        found.loginPath = *m_loginPath + ':' + QFileInfo(*found.path).absolutePath();
    co_return found;
}

QCoro::Task<DetectedTool> AIToolFinder::examine(AITool tool)
{
    DetectedTool found = co_await locate(tool);
    if (!found.path)
        co_return found;
    // Without output the version stays empty, but the tool still counts as installed because its
    // path is set.
    if (const auto output = co_await processes::run(*found.path, {"--version"}, 30s, found.loginPath))
        found.version = versionIn(output->bytes);
    co_return found;
}
