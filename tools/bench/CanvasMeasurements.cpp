#include "BenchWindow.h"
#include "Measurements.h"
#include "Report.h"
#include "Timing.h"
#include "Workbench.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace std::chrono_literals;

namespace {

void sendPointer(QQuickItem& canvas, QEvent::Type type, QPointF point)
{
    const QPointF position = canvas.mapToScene(point);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, canvas.mapToGlobal(point), changed, held, {});
    QCoreApplication::sendEvent(canvas.window(), &event);
}

/// How far down the page the object's stored position has it, in composite pixels.
double storedY(const EditorModel& editor, const CanvasSelection& object)
{
    return object.layerId() ? editor.layer(object.id)->y : editor.resolved().phoneOffsetY;
}

/// Drags the object upwards at 60 steps a second, never waiting for the preview, and gives for each change of the style
/// the milliseconds until a box report showed it.
QCoro::Task<QList<double>> delaysOfDrag(EditorModel& editor, QQuickItem& canvas, CanvasSelection object)
{
    const CanvasBox start = editor.rects().box(object).value();
    const double startY = storedY(editor, object);
    const double scale = canvas.height() / compositeSize(DeviceOS::ios).height();

    struct Change {
        double cy;
        QElapsedTimer age;
    };
    QList<Change> unreported;
    QList<double> delays;
    const QObject listener;
    QObject::connect(&editor, &EditorModel::stylesChanged, &listener, [&] {
        unreported.append({start.cy + (storedY(editor, object) - startY) * scale});
        unreported.last().age.start();
    });
    QObject::connect(&editor, &EditorModel::rectsChanged, &listener, [&] {
        // The phone's box is rounded to whole points.
        while (!unreported.isEmpty() && editor.rects().box(object)->cy <= unreported.first().cy + 1)
            delays.append(unreported.takeFirst().age.nsecsElapsed() / 1e6);
    });

    QPointF pointer(start.cx, start.cy);
    sendPointer(canvas, QEvent::MouseButtonPress, pointer);
    for (int step = 0; step < 100; ++step) {
        co_await delay(16ms);
        pointer.ry() -= 3;
        sendPointer(canvas, QEvent::MouseMove, pointer);
    }
    sendPointer(canvas, QEvent::MouseButtonRelease, pointer);
    co_await until([&] { return unreported.isEmpty(); });
    if (delays.isEmpty())
        throw Error("The drag moved nothing.");
    co_return delays;
}

} // namespace

QCoro::Task<> measureCanvas(Report& report)
{
    Workbench bench;
    co_await bench.addSet(1, 1, Workbench::Look::tiltedWithStickers);
    BenchWindow window(bench.backend());
    window.services().app.setOs(DeviceOS::ios);
    window.services().app.setWorkspace(Workspace::editor);
    const QQuickWindow& shown = window.show();

    EditorModel& editor = window.services().editor;
    co_await until([&] { return window.requestCount("/api/decor") > 0 && !editor.rects().layers.isEmpty(); });
    co_await delay(1s); // The canvas grows to its size, and the screenshot is decoded.
    QQuickItem& canvas = *shown.findChild<QQuickItem*>("canvas");

    const int screenLoads = window.requestCount("/preview");
    for (const auto& [name, object] :
         {std::pair{"a sticker", CanvasSelection::layer("s2")}, {"a tilted phone", CanvasSelection::phone()}}) {
        const QList<double> delays = co_await delaysOfDrag(editor, canvas, object);
        report.add(QString("style change to box report, dragging ") + name, percentile(delays, 50), 50, "ms",
                   QString("longest %1 ms").arg(qRound(std::ranges::max(delays))));
    }
    report.add("reloads of the phone's screen meanwhile", window.requestCount("/preview") - screenLoads, 0, "");
}
