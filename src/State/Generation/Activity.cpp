/*
 * Turns a tool call into a symbol and a line for the log, chosen by the exact name of the call.
 */
#include "State/Generation/Activity.h"

std::optional<Activity> activityOf(const AgentRun::ToolCall& call)
{
    if (call.name == "Read")
        return Activity{"doc.text", "Reading " + QFileInfo(call.input["file_path"].toString("a file")).fileName()};
    if (call.name == "Glob" || call.name == "Grep")
        return Activity{"magnifyingglass", "Looking through the code"};
    return std::nullopt;
}
