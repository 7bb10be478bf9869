#pragma once

#include "State/Generation/Agent/AgentRun.h"

/// Something to tell the user in a job's log.
struct Activity {
    QString symbol;
    QString text;
};

inline const QString warningSymbol = QStringLiteral("exclamationmark.triangle");

/// What the tool is doing; nothing unless it reads or searches.
std::optional<Activity> activityOf(const AgentRun::ToolCall& call);
