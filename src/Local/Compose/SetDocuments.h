#pragma once

#include <QJsonObject>

struct Context;

/// A set's texts and styles, read once and handed to the core script a page at a time. The script is slow to take in
/// long texts, and a gallery asks it about hundreds of pages in a row.
class SetDocuments {
public:
    SetDocuments(Context& context, const QString& set);

    /// The script's arguments `texts` and `styles`, cut down to what that page shows in that language.
    QJsonObject about(const QString& page, const QString& locale) const;

private:
    QJsonObject m_texts;
    QJsonObject m_styles;
};
