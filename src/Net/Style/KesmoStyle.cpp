/*
 * Reads and writes the sparse style of a page or language, and reaches its fields by `StyleField`.
 * The switch cases and the decoding are expanded from `DROVIK_STYLE_FIELDS`, so a new row of the
 * table needs no edit here. Foreign keys travel from `fromJson` to `toJson` in `unknown`.
 */
#include "Net/Style/KesmoStyle.h"

#include "Net/Style/StyleValue.h"
#include "Support/JsonDecoding.h"

std::optional<JSONValue> KesmoStyle::operator[](StyleField field) const
{
    switch (field) {
#define FIELD(name, Type, fallback)                                                                                    \
    case StyleField::name:                                                                                             \
        return name;
        DROVIK_STYLE_FIELDS(FIELD)
#undef FIELD
    }
    Q_UNREACHABLE();
}

void KesmoStyle::set(StyleField field, const std::optional<JSONValue>& value)
{
    switch (field) {
#define FIELD(name, Type, fallback)                                                                                    \
    case StyleField::name:                                                                                             \
        name = value ? styleValue<Type>(*value) : std::nullopt;                                                        \
        break;
        DROVIK_STYLE_FIELDS(FIELD)
#undef FIELD
    }
}

KesmoStyle KesmoStyle::fromJson(const QJsonValue& value)
{
    KesmoStyle style;
    style.unknown = json::decode<QJsonObject>(value);
// Each `take` removes one style field, which leaves only foreign keys in `unknown`. The two
// literals join into one, so the row `titleSize` reads the key "titleSize".
#define FIELD(name, Type, fallback) style.name = json::decode<std::optional<Type>>(style.unknown.take(u"" #name));
    DROVIK_STYLE_FIELDS(FIELD)
#undef FIELD
    return style;
}

QJsonValue KesmoStyle::toJson() const
{
    QJsonObject object = unknown;
    for (const StyleField field : allStyleFields()) {
        if (const auto value = (*this)[field])
            object.insert(rawValue(field), *value);
    }
    return object;
}

QString localeStyleKey(const QString& page, const QString& locale)
{
    return page + '@' + locale;
}

QString layersStyleKey(const StylesDocument& styles, const QString& page, const QString& locale)
{
    const QString key = localeStyleKey(page, locale);
    // What counts is whether `layers` is set, not its length: an empty list stored under "home@de"
    // still hides the layers of "home".
    return styles.value(key).layers ? key : page;
}
