/*
 * Stores a title and a style, starts the editor on them, and turns the boxes that the preview
 * reports into points and pictures for tests.
 */
#include "support/window/CanvasTest.h"

CanvasTest::CanvasTest()
    : set(openSet({"home", "list"}, {"en", "ar"}))
{
    app().setOs(DeviceOS::ios);
    app().setWorkspace(Workspace::editor);
}

void CanvasTest::open(const QString& title, const QJsonValue& style)
{
    // Both are stored before the launch, so that the application finds them when it opens.
    await(client().saveTexts(set, {{"home", {{"en", {.title = title}}}}}));
    post("/api/styles?set=" + set, QJsonObject{{"home", style}});
    launch();
    boxOf(CanvasSelection::phone());
}

CanvasBox CanvasTest::boxOf(const CanvasSelection& object)
{
    if (!eventually([&] { return editor().rects().box(object).has_value(); }))
        throw std::runtime_error("The preview reported no box");
    ui::settle();
    // Read again after settling, because the preview may have reported another box while things
    // still moved.
    return editor().rects().box(object).value();
}

QPointF CanvasTest::centerOf(const CanvasSelection& object)
{
    const CanvasBox box = boxOf(object);
    return {box.cx, box.cy};
}

double CanvasTest::scale()
{
    return ui::item("canvas")->height() / compositeSize(app().os()).height();
}

QImage CanvasTest::canvasPicture()
{
    const QImage window = ui::picture();
    const QQuickItem* canvas = ui::item("canvas");
    return window.copy(canvas->mapRectToScene(canvas->boundingRect()).toRect());
}
