/*
 * Builds the complete style of a page by laying first the page's set fields and then the
 * language's over the defaults. Take a `titleSize` that is 80 for the page: a language that sets
 * 70 gets 70, one that sets none gets 80, and without either the result is 66.
 */
#include "Net/Style/ResolvedStyle.h"

#include "Net/Style/StyleValue.h"

ResolvedStyle ResolvedStyle::resolve(const std::optional<KesmoStyle>& page, const std::optional<KesmoStyle>& locale)
{
    ResolvedStyle result;
    const auto take = [&](const KesmoStyle& style) {
        for (const StyleField field : allStyleFields()) {
            if (const auto value = style[field])
                result.set(field, *value);
        }
    };
    if (page)
        take(*page);
    if (locale)
        take(*locale);
    return result;
}

ResolvedStyle ResolvedStyle::resolve(const StylesDocument& styles, const QString& page, const QString& locale)
{
    // `value` gives an empty style for a missing key, which overrides nothing, so unstyled pages
    // need no check.
    return resolve(styles.value(page), styles.value(localeStyleKey(page, locale)));
}

JSONValue ResolvedStyle::operator[](StyleField field) const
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

void ResolvedStyle::set(StyleField field, const JSONValue& value)
{
    switch (field) {
// `Type()` is not the table's default: a text given for `titleSize` makes it 0, not 66.
#define FIELD(name, Type, fallback)                                                                                    \
    case StyleField::name:                                                                                             \
        name = styleValue<Type>(value).value_or(Type());                                                               \
        break;
        DROVIK_STYLE_FIELDS(FIELD)
#undef FIELD
    }
}

QJsonObject ResolvedStyle::asJSON() const
{
    QJsonObject object;
    for (const StyleField field : allStyleFields())
        object.insert(rawValue(field), (*this)[field]);
    return object;
}
