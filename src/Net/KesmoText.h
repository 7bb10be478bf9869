#pragma once

#include <QJsonValue>
#include <QMap>

#include <optional>

/// The texts of one page in one language.
struct KesmoText {
    /// Line feeds break it; a pair of asterisks marks words for the accent colour.
    std::optional<QString> title;
    std::optional<QString> subtitle;
    std::optional<QString> description;
    /// Replacements for the texts inside a built-in screen, by their key.
    std::optional<QMap<QString, QString>> screen;

    static KesmoText fromJson(const QJsonValue& value);
    QJsonValue toJson() const;
    bool operator==(const KesmoText&) const = default;
};

/// A set's texts, by page id and then by language code.
using TextsDocument = QMap<QString, QMap<QString, KesmoText>>;
