/*
 * Splits an answer at its code fences into the text to show and the operations to apply.
 */
#include "State/Chat/ChatReply.h"

#include "Support/Json.h"

namespace chatReply {

namespace {

const QString fence = QStringLiteral("```");

} // namespace

QString visibleText(const QString& answer)
{
    // Without a fence the whole answer counts, so a partly streamed one can be shown as it grows.
    return answer.section(fence, 0, 0).trimmed();
}

QList<QJsonObject> changes(const QString& answer)
{
    const QString opening = fence + "json";
    const qsizetype start = answer.lastIndexOf(opening);
    if (start < 0)
        return {};
    const QString block = answer.mid(start + opening.size()).section(fence, 0, 0);
    return json::objects(QJsonDocument::fromJson(block.toUtf8())[u"changes"]).value_or(QList<QJsonObject>());
}

} // namespace chatReply
