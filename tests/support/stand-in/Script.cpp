/*
 * Picks the answer to a prompt from the rules in `script.json` and expands the placeholders in its
 * texts. `ruleFor` walks the rules in file order: a matching rule with `adds` contributes members,
 * and the first other match ends the walk. The marks of `once` rules are folders in `home`, so
 * they outlast the process and are shared by calls that run at the same time.
 */
#include "Script.h"

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString filled(QString text, const QDir& beside)
{
    static const QRegularExpression inclusion(R"(\{\{file:([^}]+)\}\})");
    // Each round searches the new text from its start, so an included file may include others, but
    // never itself. An unreadable file leaves nothing in place of its mark.
    for (QRegularExpressionMatch match; (match = inclusion.match(text)).hasMatch();)
        text.replace(match.captured(), QString::fromUtf8(contentOf(beside.filePath(match.captured(1)))));
    // Comes last, so that the mark also works inside included files.
    return text.replace("{{folder}}", QDir::currentPath());
}

QJsonValue filled(const QJsonValue& value, const QDir& beside)
{
    if (value.isString())
        return filled(value.toString(), beside);
    if (value.isArray()) {
        QJsonArray elements = value.toArray();
        for (QJsonValueRef element : elements)
            element = filled(element, beside);
        return elements;
    }
    if (value.isObject()) {
        QJsonObject members = value.toObject();
        for (QJsonValueRef member : members)
            member = filled(member, beside);
        return members;
    }
    return value;
}

bool matches(const QJsonObject& rule, const QString& prompt)
{
    // A rule without `when` matches any prompt, as there is no text to miss.
    return std::ranges::all_of(rule["when"].toVariant().toStringList(),
                               [&](const QString& text) { return prompt.contains(text); });
}

} // namespace

QJsonObject ruleFor(const QDir& home, const QString& prompt)
{
    const QFileInfo script(home.filePath("script.json"));
    const QJsonArray rules = QJsonDocument::fromJson(contentOf(script.filePath())).array();

    QVariantMap additions;
    for (qsizetype index = 0; index < rules.size(); ++index) {
        // The prompt is compared first because `mkdir` itself spends the rule: the rule at index 2
        // leaves `used-2` and is passed over from then on.
        QJsonObject rule = rules[index].toObject();
        // Making a folder succeeds for only one of several calls that run at the same time.
        if (!matches(rule, prompt) || (rule.value("once").toBool() && !home.mkdir(QString("used-%1").arg(index))))
            continue;
        if (rule.contains("adds")) {
            additions.insert(rule.value("adds").toObject().toVariantMap());
            continue;
        }
        if (rule.value("reply").isObject()) {
            QVariantMap reply = rule.value("reply").toObject().toVariantMap();
            // Additions replace members of the same name in the reply. A reply that is no object
            // ignores them.
            reply.insert(additions);
            rule["reply"] = QJsonObject::fromVariantMap(reply);
        }
        return filled(rule, QFileInfo(script.canonicalFilePath()).dir()).toObject();
    }
    return {};
}
