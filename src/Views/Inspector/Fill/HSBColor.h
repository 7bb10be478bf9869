#pragma once

#include <QColor>

/// A colour as hue (in turns), saturation and brightness, each from 0 to 1. Unlike `QColor`, a grey keeps its hue.
struct HSBColor {
    double h = 0;
    double s = 0;
    double b = 0;

    static HSBColor from(const QColor& color);
    /// Black for a text that is no colour.
    static HSBColor fromHex(const QString& cssHex);

    /// "#" and six upper-case digits.
    QString hex() const;

    /// The colour halfway between two, written like `hex`.
    static QString mix(const QString& first, const QString& second);

    bool operator==(const HSBColor&) const = default;
};
