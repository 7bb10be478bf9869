#pragma once

#include <QStringList>

/// What the chat says to the AI tool.
namespace chatPrompts {

/// What a measurement found wrong in one language.
struct Problems {
    QString locale;
    QStringList issues;
};

QString designAssistant();
QString turn(const QString& state, const QString& request);
/// The request of an automatic turn that asks for these problems to be fixed.
QString textCheck(const QList<Problems>& problems);

/// One line for each, behind a dash.
QString bulleted(const QStringList& issues);

} // namespace chatPrompts
