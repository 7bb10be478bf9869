/*
 * Parses a set's two stored documents once, then serializes a small extract for each page asked
 * about. Later changes in the database do not reach an existing object.
 */
#include "Local/Compose/SetDocuments.h"

#include "Local/PageReaders.h"
#include "Support/Json.h"

namespace {

/// A damaged document overrides nothing.
QJsonObject parsed(const QJsonValue& text)
{
    return json::parse(text.toString().toUtf8()).value_or(QJsonValue()).toObject();
}

QJsonObject only(const QJsonObject& document, const QStringList& keys)
{
    QJsonObject kept;
    // Inserting an undefined value into a `QJsonObject` removes the key, so keys that the document
    // lacks stay out.
    for (const QString& key : keys)
        kept.insert(key, document.value(key));
    return kept;
}

} // namespace

SetDocuments::SetDocuments(Context& context, const QString& set)
{
    const QJsonObject stored = docs(context, set);
    m_texts = parsed(stored[u"texts"]);
    m_styles = parsed(stored[u"styles"]);
}

QJsonObject SetDocuments::about(const QString& page, const QString& locale) const
{
    const QJsonObject texts{{page, only(m_texts[page].toObject(), {locale})}};
    // Page `home` in `en` keeps the styles `home` and `home@en`.
    const QJsonObject styles = only(m_styles, {page, page + u'@' + locale});
    return {{"texts", QString::fromUtf8(json::serialize(texts))},
            {"styles", QString::fromUtf8(json::serialize(styles))}};
}
