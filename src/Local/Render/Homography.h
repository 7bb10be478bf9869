#pragma once

#include <QList>
#include <QPointF>
#include <QTransform>

#include <array>
#include <optional>

/// A projective map of the plane: (x, y) goes to (h0·x + h1·y + h2, h3·x + h4·y + h5) / (h6·x + h7·y + 1).
struct Homography {
    std::array<double, 8> h{};

    /// The map that carries each of four points onto its partner, if there is one.
    static std::optional<Homography> between(const QList<QPointF>& from, const QList<QPointF>& to);

    QPointF map(const QPointF& point) const;

    /// The divisor at a point. It changes its sign at the horizon.
    double weight(const QPointF& point) const { return h[6] * point.x() + h[7] * point.y() + 1; }

    QTransform transform() const { return {h[0], h[3], h[6], h[1], h[4], h[7], h[2], h[5], 1}; }
};
