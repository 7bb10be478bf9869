/*
 * Fills the prompt templates from the application's resources with the values of a turn.
 */
#include "State/Chat/ChatPrompts.h"

#include "State/Generation/CopyRules.h"
#include "State/Generation/PromptFile.h"

namespace chatPrompts {

namespace {

QString prompt(const QString& name, const QMap<QString, QString>& values)
{
    return promptAt(":/State/Chat/resources/" + name + ".txt", values);
}

} // namespace

QString designAssistant()
{
    return prompt("design-assistant",
                  {{"captionRules", CopyRules::captionRules()}, {"cssToAvoid", CopyRules::cssToAvoid()}});
}

QString turn(const QString& state, const QString& request)
{
    return prompt("turn", {{"state", state}, {"request", request}});
}

QString textCheck(const QList<Problems>& problems)
{
    QStringList blocks;
    // Issues A and B in `de` give the line "In de:" followed by "- A" and "- B"; the next language
    // starts on a new line.
    for (const auto& [locale, issues] : problems)
        blocks.append("In " + locale + ":\n" + bulleted(issues));
    return prompt("text-check", {{"problems", blocks.join('\n')}});
}

QString bulleted(const QStringList& issues)
{
    // An empty list would still give a lone dash, so callers pass at least one issue.
    return "- " + issues.join("\n- ");
}

} // namespace chatPrompts
