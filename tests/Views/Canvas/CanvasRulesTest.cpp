/*
 * Checks the canvas's pure rules with plain numbers, without an editor or a window: how large the
 * preview is, which object or handle lies under a point, where the floating bars go, and what a
 * key press means. Boxes are given by their centre, size and rotation, and the kind of object
 * decides which handles and commands apply.
 */
#include "Views/Canvas/CanvasMetrics.h"
#include "Views/Canvas/Editing/CanvasGeometry.h"
#include "Views/Canvas/Editing/CanvasKeys.h"
#include "support/Testing.h"

#include <QKeySequence>

namespace {

using enum ObjectKind;

TEST(CanvasMetrics, ThePreviewFitsItsAreaWithinLimits)
{
    // The height is the area's less 64, kept between 240 and 620: 400 gives 336, 250 would give
    // 186 and is raised to 240, and 800 would give 736 and is cut to 620. The width follows from
    // the device's proportions.
    const std::tuple<DeviceOS, QSizeF, QSizeF> cases[]{
        {DeviceOS::ios, {1000, 800}, {286, 620}},
        {DeviceOS::android, {1000, 800}, {287, 620}},
        {DeviceOS::ios, {300, 400}, {155, 336}},
        {DeviceOS::ios, {200, 250}, {111, 240}},
    };
    for (const auto& [os, area, expected] : cases)
        EXPECT_EQ(CanvasMetrics::fitted(os, area).size, expected) << area.width();
}

TEST(CanvasGeometry, TheFrontmostObjectTakesThePoint)
{
    const QList<KesmoLayer> layers{{.id = "front"}, {.id = "back", .front = false}, {.id = "thin"}, {.id = "turned"}};
    const CanvasRects rects{
        .phone = CanvasBox{100, 100, 100, 100},
        .title = CanvasBox{100, 60, 40, 20},
        .layers = {{"back", {150, 100, 40, 40}},
                   {"front", {100, 70, 20, 40}},
                   {"thin", {200, 200, 1, 40}},
                   {"turned", {300, 300, 100, 12, 90}}},
    };
    // The title wins over a front layer, that over the phone, and the phone over a layer with
    // front set to false. At (100, 60) the title, "front" and the phone all overlap. The
    // one-point-wide "thin" can still be hit 5 points off its centre but not 7, and "turned" is
    // hit along its rotated length.
    const std::pair<QPointF, std::optional<CanvasSelection>> cases[]{
        {{100, 60}, CanvasSelection::title()},          {{100, 80}, CanvasSelection::layer("front")},
        {{145, 100}, CanvasSelection::phone()},         {{160, 100}, CanvasSelection::layer("back")},
        {{205, 200}, CanvasSelection::layer("thin")},   {{207, 200}, std::nullopt},
        {{300, 340}, CanvasSelection::layer("turned")}, {{340, 300}, std::nullopt},
    };
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(canvasGeometry::objectAt(point, rects, layers), expected) << point.x() << ", " << point.y();
}

TEST(CanvasGeometry, HandlesDependOnTheKindAndTurnWithTheBox)
{
    // Turned by 90 degrees, the box's left end points up: its top left corner is at (120, 60) and
    // its left side's middle at (100, 60). The points tested lie 2 outside those, so a handle
    // reaches beyond its exact spot.
    const CanvasBox turned{100, 100, 80, 40, 90};
    const QPointF topLeft(122, 58);
    const QPointF leftSide(100, 58);
    const QPointF knob(144, 100);
    const std::tuple<ObjectKind, QPointF, std::optional<Grip>> cases[]{
        {phone, topLeft, Grip::corner},        {phone, leftSide, std::nullopt},        {phone, knob, Grip::knob},
        {title, leftSide, Grip::leftSide},     {title, {100, 142}, Grip::rightSide},   {title, knob, std::nullopt},
        {textLayer, leftSide, Grip::leftSide}, {pictureLayer, leftSide, std::nullopt}, {textLayer, knob, Grip::knob},
    };
    for (const auto& [kind, point, expected] : cases) {
        const auto handle = canvasGeometry::handleAt(point, turned, kind);
        EXPECT_EQ(handle ? std::optional(handle->grip) : std::nullopt, expected) << int(kind) << " " << point.x();
    }
}

TEST(CanvasGeometry, TheContextBarStaysOnTheCanvas)
{
    const QSizeF canvas(286, 620);
    // The bar sits 60 above the title's top edge, 280 - 60 = 220. Near the canvas's sides its
    // centre stays 120 from the edge, so x 10 becomes 120 and x 280 becomes 286 - 120 = 166.
    EXPECT_EQ(canvasGeometry::contextBarCenter({143, 300, 100, 40}, title, canvas), QPointF(143, 220));
    EXPECT_EQ(canvasGeometry::contextBarCenter({10, 120, 100, 40}, textLayer, canvas), QPointF(120, 222));
    EXPECT_EQ(canvasGeometry::contextBarCenter({280, 300, 300, 700}, phone, canvas), QPointF(166, 602));

    // In the smallest window the widest bar only just fits.
    EXPECT_EQ(canvasGeometry::contextBarCenter({10, 120, 100, 40}, textLayer, {196, 424}).x(), 98);
    EXPECT_EQ(canvasGeometry::editingBarCenter({10, 120}, 40, {150, 324}).x(), 75);
}

TEST(CanvasGeometry, TheBarsGoBelowWhenThereIsNoRoomAbove)
{
    const QSizeF canvas(286, 620);
    // With a 60-point text the bar's centre is 34 beyond the edge: 200 - 30 - 34 = 136. For a text
    // at 60 that would be -4, so it goes below, 60 + 30 + 34 = 124.
    EXPECT_EQ(canvasGeometry::editingBarCenter({143, 200}, 60, canvas), QPointF(143, 136));
    EXPECT_EQ(canvasGeometry::editingBarCenter({143, 60}, 60, canvas), QPointF(143, 124));
    EXPECT_EQ(canvasGeometry::editingBarCenter({143, 60}, 1200, canvas), QPointF(143, 604));

    // The phone's bar leaves the title's text alone: below the phone, or else over its own top.
    const CanvasBox phone{143, 400, 243, 526};
    EXPECT_EQ(canvasGeometry::contextBarCenter(phone, ObjectKind::phone, canvas, QRectF(43, 10, 200, 40)),
              QPointF(143, 85));
    // The title now ends at 130 and the phone begins at 400 - 263 = 137, which leaves no gap for
    // the bar between them.
    EXPECT_EQ(canvasGeometry::contextBarCenter(phone, ObjectKind::phone, canvas, QRectF(43, 60, 200, 70)),
              QPointF(143, 602));
    // With the title below, a phone that runs off the top has no room above.
    EXPECT_EQ(
        canvasGeometry::contextBarCenter({143, 300, 243, 526}, ObjectKind::phone, canvas, QRectF(43, 560, 200, 60)),
        QPointF(143, 63));
}

TEST(CanvasKeys, AKeyMeansSomethingOnlyForWhatItSuits)
{
    using enum canvasKeys::Command;
    // Extra modifiers matter for some commands and not for others: Ctrl+Shift+D does not
    // duplicate, while Ctrl+Del still removes and Ctrl+Left still nudges.
    const std::tuple<const char*, std::optional<ObjectKind>, std::optional<canvasKeys::Command>> cases[]{
        {"Ctrl+Z", {}, undo},
        {"Ctrl+Shift+Z", {}, redo},
        {"Esc", {}, {}},
        {"Esc", phone, deselect},
        {"Ctrl+D", pictureLayer, duplicate},
        {"Ctrl+D", phone, {}},
        {"Ctrl+Shift+D", pictureLayer, {}},
        {"D", pictureLayer, {}},
        {"Backspace", textLayer, remove},
        {"Ctrl+Del", pictureLayer, remove},
        {"Del", title, {}},
        {"Return", title, type},
        {"Enter", textLayer, type},
        {"Return", pictureLayer, {}},
        {"Ctrl+Left", phone, nudge},
    };
    for (const auto& [keys, selected, expected] : cases)
        EXPECT_EQ(canvasKeys::command(QKeySequence(keys)[0], selected), expected) << keys;
}

} // namespace
