#pragma once

#include "Net/Style/StyleField.h"
#include "Support/Json.h"

#include <QMap>

/// The style fields that are set for one page, or for one language of a page. An absent field falls back.
struct KesmoStyle {
#define FIELD(name, Type, fallback) std::optional<Type> name;
    DROVIK_STYLE_FIELDS(FIELD)
#undef FIELD
    /// The stored keys that are no style field; they are written back unchanged.
    QJsonObject unknown;

    std::optional<JSONValue> operator[](StyleField field) const;
    /// Nothing, or a value of the wrong kind, clears the field.
    void set(StyleField field, const std::optional<JSONValue>& value);

    static KesmoStyle fromJson(const QJsonValue& value);
    QJsonValue toJson() const;

    bool operator==(const KesmoStyle&) const = default;
};

/// The styles of a set, under a page's id or a `localeStyleKey`.
using StylesDocument = QMap<QString, KesmoStyle>;

/// The key of a page's style in one language.
QString localeStyleKey(const QString& page, const QString& locale);

/// The key whose layers the page shows in this language: a language that has a list of its own hides the page's.
QString layersStyleKey(const StylesDocument& styles, const QString& page, const QString& locale);
