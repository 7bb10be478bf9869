/*
 * Turns the loosely typed JSON of a change into typed style and layer values, where a layer is
 * edited in place and keeps what it had for each key without a usable value.
 */
#include "State/Chat/ChangeValues.h"

#include "State/Generation/Replies/ReplyObject.h"

namespace ChatChanges {

EditorModel::StyleChanges styleChanges(const QJsonObject& set)
{
    const ResolvedStyle defaults;
    EditorModel::StyleChanges changes;
    // Walks the known fields rather than the keys of `set`, so an unknown key is dropped.
    for (const StyleField field : allStyleFields()) {
        const JSONValue value = set[rawValue(field)];
        if (field == StyleField::layers)
            continue;
        // An entry without a value resets the field, while a field without an entry is left alone.
        // Otherwise the kind of the default decides whether text or a number is accepted.
        if (value.isNull())
            changes.insert(field, std::nullopt);
        else if (defaults[field].isString() && value.isString())
            changes.insert(field, value);
        else if (const auto given = replyNumber(value); given && defaults[field].isDouble())
            changes.insert(field, *given);
    }
    return changes;
}

void readPlacement(KesmoLayer& layer, const QJsonObject& values)
{
    layer.x = replyNumber(values["x"]).value_or(layer.x);
    layer.y = replyNumber(values["y"]).value_or(layer.y);
    layer.w = replyNumber(values["w"]).value_or(layer.w);
    layer.front = values["front"].toBool(layer.front);
}

void readLettering(KesmoLayer& layer, const QJsonObject& values)
{
    if (const auto size = replyNumber(values["size"]))
        layer.size = size;
    if (const auto color = json::string(values["color"]))
        layer.color = color;
}

} // namespace ChatChanges
