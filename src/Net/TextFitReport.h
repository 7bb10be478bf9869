#pragma once

#include "Support/Json.h"

#include <QRectF>

namespace TextFit {

/// What the backend found when it measured a page's texts. Lengths are composite pixels.
struct Report {
    /// Left, top, width and height; see `rectangle`.
    using Box = QList<double>;

    struct ColorFix {
        /// "title", "accent", or the id of a text layer.
        QString target;
        QString color;

        static ColorFix fromJson(const QJsonValue& value);
    };

    struct Title {
        int lines = 0;
        int maxLines = 0;
        bool truncated = false;
        double fontSize = 0;
        double columnWidth = 0;
        /// Around the text as drawn, not around its column.
        std::optional<Box> box;
        /// The title as it is laid out, without mark-up, what is hidden included.
        std::optional<QString> text;

        static Title fromJson(const QJsonValue& value);
    };

    struct Layer {
        QString id;
        std::optional<QString> kind;
        Box box;
        double fontSize = 0;

        static Layer fromJson(const QJsonValue& value);
    };

    /// One English sentence for each problem.
    QStringList issues;
    std::optional<QList<ColorFix>> colorFixes;
    std::optional<Title> title;
    QList<Layer> layers;
    std::optional<Box> phone;

    /// The title is cut off, has a word wider than its column, or leaves the canvas.
    bool titleDoesNotFit() const;
    /// The word of the title that is wider than its column, so that the page breaks it in the middle.
    std::optional<QString> brokenTitleWord() const;

    static Report fromJson(const QJsonValue& value);
};

/// Nothing unless the box is there and has exactly four numbers.
std::optional<QRectF> rectangle(const std::optional<Report::Box>& box);

} // namespace TextFit
