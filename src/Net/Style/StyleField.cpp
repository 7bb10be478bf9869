/*
 * Expands the field table into a list of names and a list of fields, and converts between the two.
 */
#include "Net/Style/StyleField.h"

namespace {

#define FIELD(name, Type, fallback) QStringLiteral(#name),
const QString names[] = {DROVIK_STYLE_FIELDS(FIELD)};
#undef FIELD

} // namespace

const QList<StyleField>& allStyleFields()
{
#define FIELD(name, Type, fallback) StyleField::name,
    static const QList<StyleField> fields = {DROVIK_STYLE_FIELDS(FIELD)};
#undef FIELD
    return fields;
}

QString rawValue(StyleField field)
{
    // Both expansions follow the table's order, so an enumerator is the index of its name:
    // `titleColor` is 1.
    return names[static_cast<int>(field)];
}

std::optional<StyleField> styleField(const QString& name)
{
    for (const StyleField field : allStyleFields()) {
        if (rawValue(field) == name)
            return field;
    }
    return std::nullopt;
}
