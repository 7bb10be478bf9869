/*
 * Turns a resource template into prompt text, dropping at most one final line break before
 * filling, so breaks inside the values survive.
 */
#include "State/Generation/PromptFile.h"

#include "Support/Files.h"
#include "Support/Text.h"

QString promptFile(const QString& name, const QMap<QString, QString>& values)
{
    return promptAt(":/State/Generation/resources/" + name + ".txt", values);
}

QString promptAt(const QString& path, const QMap<QString, QString>& values)
{
    QString pattern = files::resourceText(path);
    if (pattern.endsWith('\n'))
        pattern.chop(1);
    return text::fill(pattern, values);
}
