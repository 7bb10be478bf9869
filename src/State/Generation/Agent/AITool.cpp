/*
 * Keeps the tools' names in one table that the accessors share, and finds a tool by its stored
 * name with a search through them.
 */
#include "State/Generation/Agent/AITool.h"

namespace {

struct Names {
    const char* rawValue;
    const char* label;
    const char* maker;
};

const Names& namesOf(AITool tool)
{
    // The enum's value is the index, so the rows must keep the order in which `AITool` declares
    // its values.
    static constexpr std::array<Names, allAITools.size()> names{{
        {"claude", "Claude Code", "Anthropic"},
        {"codex", "Codex CLI", "OpenAI"},
        {"gemini", "Gemini CLI", "Google"},
    }};
    return names[static_cast<size_t>(tool)];
}

} // namespace

QString rawValue(AITool tool)
{
    return namesOf(tool).rawValue;
}

std::optional<AITool> aiTool(const QString& rawValue)
{
    const auto found = std::ranges::find(allAITools, rawValue, [](AITool tool) { return ::rawValue(tool); });
    return found == allAITools.end() ? std::nullopt : std::optional(*found);
}

QString label(AITool tool)
{
    return namesOf(tool).label;
}

QString maker(AITool tool)
{
    return namesOf(tool).maker;
}
