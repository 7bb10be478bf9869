/*
 * Drags the phone, the title and a layer, and checks what ends up in the shared editor's style or
 * layers. A drag gets a box and a starting point in preview points, and the stored values are in
 * composite points, twice as large. Movement counts from the start of the drag, so repeated dragTo
 * calls do not add up.
 */
#include "Views/Canvas/Editing/CanvasDrag.h"
#include "State/Editor/EditorModel.h"
#include "support/window/WindowTest.h"

namespace {

/// Drags on an iOS preview of half the composite's size, without a window. Every object's centre is at (100, 200).
class CanvasDrags : public WindowTest {
protected:
    CanvasDrags()
    {
        openSet();
        await(services().app.reconnect());
        await(editor().loaded());
    }

    CanvasDrag dragOf(const CanvasSelection& object, QPointF start, double rotation = 0)
    {
        return {editor(), {DeviceOS::ios, {310, 672}}, object, {center.x(), center.y(), 80, 40, rotation}, start};
    }

    // Angles run clockwise on screen with -90 straight above the centre; fromPolar counts the
    // other way, hence the minus.
    QPointF atAngle(double degrees) const { return QLineF::fromPolar(100, -degrees).translated(center).p2(); }

    CanvasSelection addText()
    {
        editor().setLayers({{.id = "t", .kind = KesmoLayer::Kind::text, .x = 200, .y = 400, .w = 160, .size = 40}});
        return CanvasSelection::layer("t");
    }

    KesmoLayer text() { return editor().layer("t").value(); }
    ResolvedStyle style() { return editor().resolved(); }

    const QPointF center{100, 200};
};

TEST_F(CanvasDrags, AMoveSnapsEachAxisWithinSixPointsOfTheMiddle)
{
    // The preview's middle is (155, 336). At x 160.9 the centre is 5.9 away, so it snaps and the
    // offset is 55 * 2 = 110; at 161 it is exactly 6 away and stays free, 61 * 2 = 122.
    CanvasDrag drag = dragOf(CanvasSelection::phone(), center);
    EXPECT_EQ(drag.dragTo(Grip::body, {160.9, 210}), (CanvasDrag::Guides{true, false}));
    EXPECT_EQ(QPointF(style().phoneOffsetX, style().phoneOffsetY), QPointF(110, 20));
    EXPECT_EQ(drag.dragTo(Grip::body, {161, 331}), (CanvasDrag::Guides{false, true}));
    EXPECT_EQ(QPointF(style().phoneOffsetX, style().phoneOffsetY), QPointF(122, 272));
}

TEST_F(CanvasDrags, AMovedLayerKeepsWhatChangedMeanwhileAndIsNotBroughtBack)
{
    CanvasDrag drag = dragOf(addText(), center);
    editor().renameLayer("t", "Claim");
    drag.dragTo(Grip::body, {110, 180});
    EXPECT_EQ(QPointF(text().x, text().y), QPointF(220, 360));
    EXPECT_EQ(text().name, "Claim");

    editor().deleteLayer("t");
    drag.dragTo(Grip::body, {120, 180});
    EXPECT_TRUE(editor().layers().isEmpty());
}

TEST_F(CanvasDrags, AResizedPhoneKeepsItsCentreWhicheverEndTheTitleIsAt)
{
    // The corner goes from 50 to 100 points off the centre, which asks for double the scale but
    // stops at 1.6. The vertical offset makes up for the growth, so its sign follows the title's
    // end.
    for (const auto& [textPos, offset] : {std::pair{"top", -315}, {"bottom", 315}}) {
        editor().setStyle(StyleField::textPos, textPos);
        CanvasDrag drag = dragOf(CanvasSelection::phone(), {150, 200});
        drag.dragTo(Grip::corner, {200, 200});
        EXPECT_EQ(style().phoneScale, 1.6);
        EXPECT_EQ(style().phoneOffsetY, offset);
        drag.dragTo(Grip::corner, {150, 200});
        EXPECT_EQ(QPointF(style().phoneScale, style().phoneOffsetY), QPointF(1, 0));
    }
}

TEST_F(CanvasDrags, CornersScaleTextsAndSidesSetTheirWidthWithinLimits)
{
    CanvasDrag title = dragOf(CanvasSelection::title(), {150, 200});
    for (const auto& [x, size] : {std::pair{175, 99}, {101, 20}, {300, 160}}) {
        title.dragTo(Grip::corner, {double(x), 200});
        EXPECT_EQ(style().titleSize, size);
    }
    // The title grows on both sides, so 10 points of dragging change its width by 10 * 2 * 2 = 40:
    // from 541 to 581, or to 501 when the left side moves inwards.
    for (const auto& [grip, x, width] :
         {std::tuple{Grip::rightSide, 160, 581}, {Grip::leftSide, 160, 501}, {Grip::rightSide, 0, 120}}) {
        title.dragTo(grip, {double(x), 200});
        EXPECT_EQ(style().titleWidth, width);
    }

    CanvasDrag layer = dragOf(addText(), {150, 200});
    layer.dragTo(Grip::corner, {175, 200});
    EXPECT_EQ(QPointF(text().w, *text().size), QPointF(240, 60));
    layer.dragTo(Grip::corner, {101, 200});
    EXPECT_EQ(QPointF(text().w, *text().size), QPointF(16, 10));
    layer.dragTo(Grip::rightSide, {0, 200});
    EXPECT_EQ(text().w, 40);
}

TEST_F(CanvasDrags, ATurnSnapsToFifteenDegreesAndThePhoneStopsAtTheNearerLimit)
{
    CanvasDrag layer = dragOf(addText(), atAngle(-80), 10);
    for (const auto& [turn, stored] : {std::pair{44.0, 45}, {41.6, 42}, {-2.0, 0}}) {
        layer.dragTo(Grip::knob, atAngle(turn - 90));
        EXPECT_EQ(text().rotate, stored);
    }

    CanvasDrag phone = dragOf(CanvasSelection::phone(), atAngle(-90));
    // A turn of -100 puts the pointer at 170 degrees, which is plainly 260 from the start. Unless
    // that is taken as -100, the phone would stop at 30 instead of -30.
    for (const auto& [turn, stored] : {std::pair{20.0, 20}, {80.0, 30}, {-80.0, -30}, {-100.0, -30}}) {
        phone.dragTo(Grip::knob, atAngle(turn - 90));
        EXPECT_EQ(style().phoneRotateZ, stored) << turn;
    }
}

} // namespace
