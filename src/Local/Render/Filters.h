#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

#include <optional>
#include <variant>

namespace Effects {

struct Blur {
    /// The standard deviation, in CSS pixels.
    double amount = 0;

    bool operator==(const Blur&) const = default;
};

struct DropShadow {
    QColor color;
    QPointF offset;
    double radius = 0;

    bool operator==(const DropShadow&) const = default;
};

/// A CSS filter that can be applied natively.
using Filter = std::variant<Blur, DropShadow>;

/// The filters of a computed `filter` value; nothing when any of them is not supported.
std::optional<QList<Filter>> parse(const QString& filter);

/// A colour function as computed styles write it.
std::optional<QColor> cssColor(const QString& text);

/// How far, in CSS pixels, the filters can paint beyond the element.
double bleed(const QList<Filter>& filters);

} // namespace Effects
