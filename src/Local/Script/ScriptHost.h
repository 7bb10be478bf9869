#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariantList>

#include <optional>

/// All that the core script can reach of the machine: its own assets, under paths that begin with "/core/assets/".
class ScriptHost : public QObject {
    Q_OBJECT

public:
    explicit ScriptHost(QString assetsRoot);

    /// The file as text or, for the encoding "base64", as Base64; null when it is refused or unreadable.
    Q_INVOKABLE QJSValue read(const QString& path, const QString& encoding = {}) const;
    Q_INVOKABLE bool exists(const QString& path) const;
    /// The text's word segments, `[{segment, isWordLike}]` as the web engine's `Intl.Segmenter` gives them.
    Q_INVOKABLE QVariantList words(const QString& text) const;

private:
    std::optional<QString> local(const QString& path) const;

    const QString m_assetsRoot;
};
