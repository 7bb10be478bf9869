#pragma once

#include "Support/Json.h"

#include <QList>

struct KesmoStyle;

/// A text, picture or sticker on a page: one object of a style's `layers`.
struct KesmoLayer {
    enum class Kind { image, text };

    QString id;
    Kind kind = Kind::image;
    std::optional<QString> asset;
    std::optional<QString> text;
    /// The centre and the width, in composite pixels.
    double x = 0;
    double y = 0;
    double w = 0;
    double rotate = 0;
    /// Drawn in front of the device.
    bool front = true;
    bool sticker = false;
    bool flip = false;
    double opacity = 1;
    std::optional<QString> color;
    std::optional<double> size;
    std::optional<QString> font;
    std::optional<double> weight;
    std::optional<double> letterSpacing;
    std::optional<double> lineHeight;
    std::optional<QString> align;
    std::optional<QString> name;
    /// The stored keys that are not modelled here; they are written back unchanged.
    QJsonObject extra;

    static QString newId();

    /// Nothing unless the value is an object with an id, a known kind, a position and a width.
    static std::optional<KesmoLayer> from(const JSONValue& value);
    /// The valid layers of a `layers` value.
    static QList<KesmoLayer> list(const JSONValue& value);
    static QList<KesmoLayer> list(const KesmoStyle& style);

    /// The stored form: position, width and rotation are rounded, and defaults left out.
    QJsonObject json() const;
    static QJsonArray json(const QList<KesmoLayer>& layers);

    bool operator==(const KesmoLayer&) const = default;
};

QString rawValue(KesmoLayer::Kind kind);

/// The first layer with that id, or null.
KesmoLayer* findLayer(QList<KesmoLayer>& layers, const QString& id);
