#pragma once

#include "State/Generation/Agent/AITool.h"

#include <QDir>
#include <QJsonArray>

/// Installs the stand-in as the only AI tools that a test can find, for as long as it lives.
///
/// tests/support/stand-in/README.md describes the rules of a script.
class StandInTool {
public:
    struct Call {
        AITool tool;
        QStringList arguments;
        QString prompt;
        QString folder;
        QString searchPath;
        /// The session id that it reported, unless it played Gemini CLI.
        QString session;
        /// Its own process, and the child that it started.
        QList<int> processes;
    };

    explicit StandInTool(const QList<AITool>& tools = {allAITools.begin(), allAITools.end()});
    ~StandInTool();

    void install(AITool tool);
    void uninstall(AITool tool);
    DetectedTool detected(AITool tool = AITool::claude) const;

    /// Answers by these rules from now on.
    void script(const QJsonValue& rules);
    /// Answers as the sample does, except where one of `overrides` matches first.
    void playSample(const QJsonValue& overrides = QJsonArray());
    /// The source folder of the sample app. Discovery there finds "plan", "recipe", "list" and "settings", of which it
    /// recommends the first three, for iOS in light and dark; titles come in "en" and "de".
    static QString sampleFolder();

    /// Lets the calls that wait for this name go on, now and later.
    void release(const QString& name);

    /// The calls so far whose prompt contains `text`, oldest first.
    QList<Call> calls(const QString& text = {}) const;
    /// How many of the processes of all calls still run.
    int running() const;

private:
    QDir m_home;
};
