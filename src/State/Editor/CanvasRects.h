#pragma once

#include "State/Editor/CanvasSelection.h"

#include <QJsonValue>
#include <QList>

/// An object's centre and unrotated size in preview points, with its rotation in degrees.
struct CanvasBox {
    double cx = 0;
    double cy = 0;
    double w = 0;
    double h = 0;
    double rot = 0;

    static CanvasBox fromJson(const QJsonValue& value);
    bool operator==(const CanvasBox&) const = default;
};

/// Where the preview page has drawn each object.
struct CanvasRects {
    struct LayerBox {
        QString id;
        CanvasBox box;

        static LayerBox fromJson(const QJsonValue& value);
        bool operator==(const LayerBox&) const = default;
    };

    std::optional<CanvasBox> phone;
    /// Around the drawn text, not its column; absent while the title is empty.
    std::optional<CanvasBox> title;
    /// In drawing order.
    QList<LayerBox> layers;
    /// One line of the title as the page has drawn it.
    struct TitleLine {
        QString text;
        /// Past the lines that the page shows.
        bool isHidden = false;

        static TitleLine fromJson(const QJsonValue& value);
        bool operator==(const TitleLine&) const = default;
    };
    QList<TitleLine> titleLines;

    std::optional<CanvasBox> box(const CanvasSelection& object) const;

    /// Throws `json::DecodingError`.
    static CanvasRects fromJson(const QJsonValue& value);
    bool operator==(const CanvasRects&) const = default;
};
