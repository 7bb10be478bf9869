#include "BenchWindow.h"
#include "Measurements.h"
#include "Report.h"
#include "Timing.h"
#include "Workbench.h"

#include "Support/Async.h"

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

/// A few pixels of the phone's screen on the canvas, enough to tell two screenshots apart.
QList<QRgb> screenPixels(QQuickWindow& window, const QQuickItem& canvas, const CanvasBox& phone)
{
    const QImage shown = window.grabWindow();
    QList<QRgb> pixels;
    for (int row = -4; row <= 4; ++row) {
        for (int column = -2; column <= 2; ++column) {
            const QPointF point = canvas.mapToScene({phone.cx + column * phone.w / 8, phone.cy + row * phone.h / 12});
            pixels.append(shown.pixel((point * window.devicePixelRatio()).toPoint()));
        }
    }
    return pixels;
}

/// A screenshot that the canvas is to show, and how long it took each time.
struct NewScreen {
    Screenshot kind;
    Colours colours;
    QByteArray picture;
    QList<QRgb> look;
    QList<double> delays;
};

/// Stores the screenshots in turns as the page's screen, as a drop on the gallery would, and notes for each the
/// milliseconds from the application's hearing of it until the canvas showed it. Two in a row are of different kinds.
QCoro::Task<> showInTurns(Workbench& bench, QString screenAddress, BenchWindow& window, const QQuickItem& canvas,
                          QList<NewScreen>& screens)
{
    QQuickWindow& shown = *canvas.window();
    const CanvasBox phone = window.services().editor.rects().phone.value();
    AppModel& app = window.services().app;

    // What each looks like, once the preview has long had time to draw it.
    for (NewScreen& screen : screens) {
        co_await bench.send("POST", screenAddress, screen.picture);
        app.bumpRenderVersion();
        co_await delay(2s);
        screen.look = screenPixels(shown, canvas, phone);
    }
    // The canvas shows a picture a frame or two sooner or later from one time to the next: many runs even that out.
    for (int run = 0; run <= 3 * countedRuns; ++run) {
        for (NewScreen& screen : screens) {
            co_await bench.send("POST", screenAddress, screen.picture);
            QElapsedTimer clock;
            clock.start();
            app.bumpRenderVersion();
            co_await until([&] { return screenPixels(shown, canvas, phone) == screen.look; });
            screen.delays.append(clock.nsecsElapsed() / 1e6);
        }
    }
}

} // namespace

QCoro::Task<> measureCanvas(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(1, 1, Workbench::Look::tiltedWithStickers);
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

    QList<NewScreen> screens;
    for (const Colours colours : {Colours::untagged, Colours::displayP3}) {
        for (const Screenshot kind : {Screenshot::interface, Screenshot::photo})
            screens.append({kind, colours, co_await inBackground([=] { return sampleScreenshot(kind, colours); })});
    }
    co_await showInTurns(bench, set.address("/api/screen", "&page=p0"), window, canvas, screens);
    for (const Screenshot kind : {Screenshot::interface, Screenshot::photo}) {
        const auto timeOf = [&](Colours colours) {
            const auto screen = std::ranges::find_if(
                screens, [&](const NewScreen& screen) { return screen.kind == kind && screen.colours == colours; });
            return trimmedMeanOfRuns(screen->delays);
        };
        const double untagged = timeOf(Colours::untagged);
        const double tagged = timeOf(Colours::displayP3);
        report.add(QString("a stored screenshot shows on the canvas, %1, tagged against untagged")
                       .arg(kind == Screenshot::interface ? "interface-like" : "photo-like"),
                   tagged / untagged, 1.15, "times",
                   QString("on average %1 ms, untagged %2 ms").arg(tagged, 0, 'f', 1).arg(untagged, 0, 'f', 1));
    }
}
