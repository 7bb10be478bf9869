/*
 * Gives the settings window the stored AI choice, the tools found on this computer and a warning
 * when the two no longer match. The choice is read from the settings at each call, while the tools
 * come from the last search that detect() completed, so the options and the warning combine both.
 */
#include "Views/Shell/SettingsState.h"

#include "Local/LocalBackend.h"
#include "State/Generation/Agent/AIToolFinder.h"
#include "Support/Async.h"
#include "Support/Settings.h"
#include "Support/Wording.h"
#include "Views/Common/FileManager.h"

namespace {

QString optionLabel(const DetectedTool& found)
{
    if (!found.isInstalled())
        return label(found.tool) + " — not installed";
    return found.version ? label(found.tool) + ' ' + *found.version : label(found.tool);
}

} // namespace

void SettingsState::start()
{
    follow(services().settings, &Settings::changed);
}

QString SettingsState::libraryPath() const
{
    return services().backend.library().root;
}

void SettingsState::revealLibrary()
{
    revealInFileManager(libraryPath());
}

QVariantList SettingsState::toolOptions() const
{
    QVariantList options{QVariantMap{{"value", ""}, {"label", "Ask next time"}, {"enabled", true}}};
    for (const DetectedTool& found : m_tools) {
        const QString value = rawValue(found.tool);
        // A tool that can't be used is disabled, except the saved one, which stays enabled as the
        // current choice.
        options.append(QVariantMap{
            {"value", value}, {"label", optionLabel(found)}, {"enabled", found.isUsable() || value == savedAI()}});
    }
    return options;
}

QString SettingsState::savedAI() const
{
    return services().settings.string(AIToolFinder::settingKey).value_or("");
}

void SettingsState::setSavedAI(const QString& rawValue)
{
    services().settings.setString(AIToolFinder::settingKey, rawValue);
}

QString SettingsState::missingToolWarning() const
{
    const std::optional<AITool> saved = aiTool(savedAI());
    const auto isSavedAndUsable = [&](const DetectedTool& found) { return found.tool == saved && found.isUsable(); };
    // Until a search has ended the list may be empty or old, so nothing is said about the saved
    // tool.
    if (!saved || m_isLooking || std::ranges::any_of(m_tools, isSavedAndUsable))
        return {};
    return label(*saved) + " isn’t on " + wording::thisComputer
        + " anymore. Choose another, or install it and look again.";
}

QCoro::Task<> SettingsState::detect()
{
    const int token = ++m_token;
    change(m_isLooking, true);
    const QList<DetectedTool> tools = co_await whileAlive(this, services().tools.detectTools());
    // Searches can overlap: if a second one raises the token to 2, the first wakes with 1 and
    // leaves both the list and m_isLooking to the later one.
    if (token != m_token)
        co_return;
    m_tools = tools;
    change(m_isLooking, false);
}
