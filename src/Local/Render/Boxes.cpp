/*
 * Accepts only a JSON array of exactly four numbers; a value of another type reads as an empty
 * array and gives nothing.
 */
#include "Local/Render/Boxes.h"

#include <QJsonArray>

#include <algorithm>

std::optional<QRectF> rectFrom(const QJsonValue& box)
{
    const QJsonArray numbers = box.toArray();
    if (numbers.size() != 4 || !std::all_of(numbers.begin(), numbers.end(), [](auto n) { return n.isDouble(); }))
        return std::nullopt;
    return QRectF(numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(), numbers[3].toDouble());
}
