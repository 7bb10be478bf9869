#pragma once

#include "Net/Style/KesmoStyle.h"

/// The style with which a page is drawn in one language: every field has a value, at first its built-in default.
struct ResolvedStyle {
#define FIELD(name, Type, fallback) Type name = fallback;
    DROVIK_STYLE_FIELDS(FIELD)
#undef FIELD

    /// The defaults, then the page's style, then the language's. `layers` is replaced whole, never merged.
    static ResolvedStyle resolve(const std::optional<KesmoStyle>& page, const std::optional<KesmoStyle>& locale);
    static ResolvedStyle resolve(const StylesDocument& styles, const QString& page, const QString& locale);

    JSONValue operator[](StyleField field) const;
    /// A value of the wrong kind becomes 0 or the empty string.
    void set(StyleField field, const JSONValue& value);

    QJsonObject asJSON() const;

    bool operator==(const ResolvedStyle&) const = default;
};
