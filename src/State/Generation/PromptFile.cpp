#include "State/Generation/PromptFile.h"

#include "Support/Files.h"
#include "Support/Text.h"

QString promptFile(const QString& name, const QMap<QString, QString>& values)
{
    QString pattern = files::resourceText(":/State/Generation/resources/" + name + ".txt");
    if (pattern.endsWith('\n'))
        pattern.chop(1);
    return text::fill(pattern, values);
}
