#pragma once

#include <QJsonValue>
#include <QRectF>

#include <optional>

/// The rectangle of a box as the page scripts report it, [left, top, width, height]; nothing for any other value.
std::optional<QRectF> rectFrom(const QJsonValue& box);
