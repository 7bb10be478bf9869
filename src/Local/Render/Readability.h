#pragma once

#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <optional>

/// Advice on whether a page's texts can be read: their contrast against the gradient, and the title's wording.
namespace Readability {

/// Components from 0 to 255, not clamped.
struct RGB {
    double r = 0;
    double g = 0;
    double b = 0;

    bool operator==(const RGB&) const = default;
};

struct Stop {
    double position = 0;
    RGB color;
};

/// A CSS linear gradient across the canvas.
struct Gradient {
    QSizeF canvas;
    double angle = 0;
    QList<Stop> stops;
};

/// A colour that reads better. The target is "title", "accent" or a text layer's id.
struct ColorFix {
    QString target;
    QString color;

    bool operator==(const ColorFix&) const = default;
};

struct TextLayer {
    QString id;
    QString text;
    std::optional<QString> color;
    QRectF box;
};

/// A measured page; boxes are CSS pixels of the canvas.
struct Page {
    QJsonObject style;
    std::optional<QString> title;
    std::optional<QRectF> titleBox;
    QList<TextLayer> layers;
    QSizeF canvas;
    bool hasBackgroundImage = false;
};

/// Issues and their fixes, in the same order.
struct Contrast {
    QStringList issues;
    QList<ColorFix> fixes;
};

/// Reads a colour as styles store it: hexadecimal, `rgb()` or `rgba()`.
std::optional<RGB> parse(const QString& text);

/// The lowest WCAG contrast ratio of `text` against the gradient at the corners and the centre of `box`.
double worstRatio(const RGB& text, const QRectF& box, const Gradient& background);

Contrast contrastIssues(const Page& page);

/// The rules are the same for every language.
QStringList copyIssues(const std::optional<QString>& title);

} // namespace Readability
