#pragma once

#include <QString>

#include <array>
#include <optional>

/// The AI command-line tools that the user can install and sign in to.
enum class AITool { claude, codex, gemini };

inline constexpr std::array allAITools{AITool::claude, AITool::codex, AITool::gemini};

/// The executable's name, which is also what the settings store.
QString rawValue(AITool tool);
std::optional<AITool> aiTool(const QString& rawValue);

QString label(AITool tool);
QString maker(AITool tool);

/// What a search for one tool found.
struct DetectedTool {
    AITool tool = AITool::claude;
    std::optional<QString> path;
    std::optional<QString> version;
    /// The PATH to run it with, so that it finds its interpreter; empty for the application's own.
    QString loginPath;

    bool isInstalled() const { return path.has_value(); }
    bool isUsable() const { return isInstalled(); }
    bool operator==(const DetectedTool&) const = default;
};
