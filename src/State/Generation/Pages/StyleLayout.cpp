/*
 * Computes where stickers and made layers sit on a page and how a style direction places the
 * phone. Positions are worked out on a fixed iOS canvas and then converted by `scaled` to the real
 * one. Odd pages mirror the even ones, so that neighbours in a listing differ. The name a layer
 * gets from its role is what `isComponent` later recognises it by.
 */
#include "State/Generation/Pages/StyleLayout.h"

namespace StyleLayout {
namespace {

// All places are given on the iOS canvas.
constexpr double width = 621;
constexpr double height = 1344;
constexpr double centre = width / 2;

// In the order x, y, w, rotate, changing between the left and right edge.
constexpr std::array<Slot, mostStickers> stickerSlots{{
    {62, 74, 78, -14},
    {560, 88, 72, 12},
    {48, 700, 92, -10},
    {574, 860, 98, 14},
    {46, 1060, 88, 9},
}};

bool isOdd(qsizetype number)
{
    return number % 2 != 0;
}

Slot stickerSlot(qsizetype index, int page)
{
    // The index wraps, so a sixth shape shares the place of the first. On an odd page {62, 74, 78,
    // -14} becomes {559, 74, 78, 14}; x is the middle of the layer, so its width plays no part.
    const Slot slot = stickerSlots[index % mostStickers];
    return isOdd(page) ? Slot{width - slot.x, slot.y, slot.w, -slot.rotate} : slot;
}

Slot scaled(const Slot& slot, QSize canvas)
{
    // The width follows the canvas width alone, so the picture keeps its proportions: on a canvas
    // 1242 wide, 78 becomes 156.
    return {slot.x * canvas.width() / width, slot.y * canvas.height() / height, slot.w * canvas.width() / width,
            slot.rotate};
}

QString capitalised(QString text)
{
    text = text.toLower();
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (index == 0 || text.at(index - 1).isSpace())
            text[index] = text.at(index).toUpper();
    }
    return text;
}

QString knownRole(const QString& role)
{
    // An unknown role is treated as a callout, so each made layer gets a place.
    return role == "review" || role == "badge" || role == "shape" ? role : "callout";
}

/// The place of the layer at `index` among the `count` that have its role.
Slot placeOf(const QString& role, double drawnWidth, int index, int count, int page)
{
    if (role == "review")
        return {centre, 520, std::clamp(drawnWidth, 340.0, 480.0)};
    // Badges form a centred row, 210 apart: three of them sit at x 100.5, 310.5 and 520.5.
    if (role == "badge")
        return {centre - 105 * (count - 1) + 210 * index, 470, std::clamp(drawnWidth, 140.0, 220.0)};
    if (role == "shape") {
        Slot slot = stickerSlot(index, page);
        slot.w = std::clamp(drawnWidth, 70.0, 130.0);
        return slot;
    }
    constexpr double margin = 28;
    const double w = std::clamp(drawnWidth, 240.0, 400.0);
    const double fromEdge = margin + w / 2;
    // Callouts change sides with each index and page. With a width of 300 on an even page, the
    // first is at x 178, the second at 443 and lower down.
    return {isOdd(page + index) ? width - fromEdge : fromEdge, index == 0 ? 720.0 : 1000.0, w};
}

KesmoLayer imageLayer(const QString& asset, const QString& name, const Slot& slot)
{
    return {.id = KesmoLayer::newId(),
            .asset = asset,
            .x = slot.x,
            .y = slot.y,
            .w = slot.w,
            .rotate = slot.rotate,
            .name = capitalised(name)};
}

} // namespace

QList<Slot> stickers(qsizetype count, int page, QSize canvas)
{
    QList<Slot> places;
    while (places.size() < std::min(count, mostStickers))
        places.append(scaled(stickerSlot(places.size(), page), canvas));
    return places;
}

KesmoLayer stickerLayer(const QString& asset, const QString& path, const Slot& slot)
{
    KesmoLayer layer = imageLayer(asset, QFileInfo(path).completeBaseName(), slot);
    // Keeps a sticker out of `isComponent` even if its file is called "badge.png" and its name
    // thus becomes "Badge".
    layer.sticker = true;
    return layer;
}

QList<KesmoLayer> madeLayers(const QList<MadeLayer>& made, int page, QSize canvas)
{
    // Grouped first because `placeOf` needs the count of each role. The map is sorted by role, so
    // badges come first and shapes last, whatever the order in `made`.
    QMap<QString, QList<MadeLayer>> byRole;
    for (const MadeLayer& layer : made)
        byRole[knownRole(layer.role)].append(layer);

    QList<KesmoLayer> layers;
    for (const auto& [role, group] : byRole.asKeyValueRange()) {
        const int count = static_cast<int>(group.size());
        for (int index = 0; index < count; ++index) {
            const Slot place = placeOf(role, group[index].width, index, count, page);
            layers.append(imageLayer(group[index].asset, role, scaled(place, canvas)));
        }
    }
    return layers;
}

bool isComponent(const KesmoLayer& layer)
{
    // The roles as `capitalised` writes them; shapes do not count as components.
    static const QStringList componentRoles{"Callout", "Badge", "Review"};
    return layer.kind == KesmoLayer::Kind::image && !layer.sticker && layer.asset
        && componentRoles.contains(layer.name.value_or(""));
}

void applyDirection(KesmoStyle& style, StyleDirection direction, int page)
{
    // Writes all three values each time, so no tilt or offset of an earlier direction stays
    // behind.
    const auto placePhone = [&](double scale, double offsetY, double tilt = 0) {
        style.phoneScale = scale;
        style.phoneOffsetY = offsetY;
        style.phoneRotateZ = tilt;
    };
    switch (direction) {
    case StyleDirection::minimal:
    case StyleDirection::minimalStickers:
        placePhone(1, 0);
        break;
    case StyleDirection::callouts:
        placePhone(0.9, 20);
        break;
    case StyleDirection::socialProof:
        placePhone(0.86, 90);
        break;
    case StyleDirection::boldText:
        placePhone(0.8, 220);
        style.titleSize = 84;
        break;
    case StyleDirection::playful:
        placePhone(1, 10, isOdd(page) ? 5 : -5);
        break;
    }
}

} // namespace StyleLayout
