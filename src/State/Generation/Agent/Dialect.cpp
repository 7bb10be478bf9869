/*
 * Helpers that the dialects share for passing prompts and recording failures.
 */
#include "State/Generation/Agent/Dialect.h"

QString Dialect::withSystemPrompt(const AgentRun::Turn& turn)
{
    return turn.system ? *turn.system + "\n\n---\n\n" + turn.prompt : turn.prompt;
}

QByteArray Dialect::overflow(const QString& prompt)
{
    constexpr qsizetype longestArgument = 131'071;
    const QByteArray bytes = prompt.toUtf8();
    // The size is counted in UTF-8 bytes, not characters.
    return bytes.size() > longestArgument ? bytes : QByteArray();
}

void Dialect::noteFailure(const QJsonObject& line)
{
    reportedError = true;
    // A reply that has already arrived is kept.
    if (reply.isEmpty())
        reply = line["error"]["message"].toString();
}
