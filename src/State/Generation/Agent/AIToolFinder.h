#pragma once

#include "State/Generation/Agent/AITool.h"

#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QObject>

class Settings;

/// Finds the AI tools that are installed, and the one to use. It never blocks the main thread.
class AIToolFinder : public QObject {
public:
    /// Where tools are looked for.
    struct Places {
        QStringList folders;
        /// Whether the login shell is asked for a tool that no folder holds, and for the PATH to run tools with.
        bool asksLoginShell = false;

        /// The usual folders and the login shell; or only the folders that DROVIK_AI_TOOLS_PATH lists, if it is set.
        static Places standard();
    };

    static inline const QString settingKey = QStringLiteral("generate.ai");

    explicit AIToolFinder(Settings& settings, Places places = Places::standard());

    /// The tool that the user chose, whether or not it is still installed.
    std::optional<AITool> saved() const;
    void setSaved(std::optional<AITool> tool);

    /// One entry for each tool, with its version, in the order of `allAITools`.
    QCoro::Task<QList<DetectedTool>> detectTools();

    /// The saved tool if it is installed, else the first that is; without its version. An answer holds for 10 seconds.
    QCoro::Task<std::optional<DetectedTool>> preferred();

private:
    struct Answer {
        std::optional<AITool> saved;
        QDeadlineTimer expiry;
        std::optional<DetectedTool> tool;
    };

    QCoro::Task<DetectedTool> locate(AITool tool);
    QCoro::Task<DetectedTool> examine(AITool tool);

    Settings& m_settings;
    Places m_places;
    std::optional<QString> m_loginPath;
    std::optional<Answer> m_lastAnswer;
};
