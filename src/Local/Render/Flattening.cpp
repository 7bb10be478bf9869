#include "Local/Render/Flattening.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Render/Boxes.h"
#include "Local/Render/Effects.h"
#include "Local/Render/Slot.h"
#include "Support/Async.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Text.h"

namespace Effects {
namespace {

constexpr double margin = 480;
/// Room for the soft pixels along an element's edge.
constexpr double fringe = 2;
constexpr double clipMargin = 8;

/// What to draw for the isolated element that the page describes; nothing when no picture can stand in for it.
std::optional<Element> elementFrom(const QJsonValue& isolated, const QList<Filter>& filters, const QSizeF& canvas)
{
    const std::optional<QRectF> box = rectFrom(isolated["box"]);
    QList<QPointF> corners;
    for (const QJsonValue corner : isolated["corners"].toArray())
        corners.append({corner[0].toDouble(), corner[1].toDouble()});
    if (!box || box->isEmpty() || corners.size() != 4)
        return std::nullopt;

    const QRectF ink = rectFrom(isolated["ink"]).value_or(*box);
    const QRectF region = grown(ink, fringe + bleed(filters)).intersected(viewAround(canvas)).toAlignedRect();
    if (region.isEmpty())
        return std::nullopt;
    return Element{region, *box, corners, filters};
}

QString restoreCall(qsizetype index)
{
    return QString("return window.__fx.replace(%1, null)").arg(index);
}

QString replaceCall(qsizetype index, const Picture& picture)
{
    const std::optional<QByteArray> png = bitmaps::png(picture.image);
    if (!png)
        return restoreCall(index);
    const QString source = "data:image/png;base64," + QString::fromLatin1(png->toBase64());
    const QRectF& box = picture.rect;
    const QJsonArray arguments{index, source, box.x(), box.y(), box.width(), box.height()};
    return "return window.__fx.replace(..." + QString::fromUtf8(json::serialize(arguments)) + ")";
}

QString isolation(qsizetype index)
{
    return QString("window.__fx.isolate(%1)").arg(index);
}

/// The call that ended the element's isolation.
QCoro::Task<QString> flattenElement(Slot& slot, qsizetype index, QList<Filter> filters, QSizeF canvas)
{
    const QJsonValue isolated = co_await slot.run("return " + isolation(index));
    const std::optional<Element> element = elementFrom(isolated, filters, canvas);
    if (!element) {
        co_await slot.run(restoreCall(index));
        co_return restoreCall(index);
    }

    const QImage flat = co_await slot.capture(element->region);
    const auto draw = [=, scale = slot.scale()] {
        const std::optional<Picture> picture = render(flat, *element, grown(canvasInView(canvas), clipMargin), scale);
        return picture ? replaceCall(index, *picture) : restoreCall(index);
    };
    const QString call = co_await whileAlive(&slot, inBackground(draw));
    co_await slot.run(call);
    co_return call;
}

const QString& openingScript()
{
    static const QString script
        = text::fill(files::resourceText(":/Local/Render/resources/effects.js"), {{"margin", text::fromNumber(margin)}})
        + "window.__fx.open(); return window.__fx.scan()";
    return script;
}

} // namespace

QRectF viewAround(const QSizeF& canvas)
{
    return grown(canvasInView(canvas), margin);
}

QRectF canvasInView(const QSizeF& canvas)
{
    return {QPointF(margin, margin), canvas};
}

QCoro::Task<QJsonArray> open(Slot& slot)
{
    co_return (co_await slot.run(openingScript())).toArray();
}

QCoro::Task<QStringList> flatten(Slot& slot, QSizeF canvas)
{
    const QJsonArray found = co_await open(slot);
    std::vector<std::pair<qsizetype, QList<Filter>>> flattened;
    QJsonArray filtered;
    for (qsizetype index = 0; index < found.size(); ++index) {
        if (std::optional<QList<Filter>> filters = parse(found[index]["filter"].toString())) {
            flattened.emplace_back(index, std::move(*filters));
            if (!flattened.back().second.isEmpty())
                filtered.append(index);
        }
    }
    const QString hold = "window.__fx.hold(" + QString::fromUtf8(json::serialize(filtered)) + ")";
    co_await slot.run(hold);
    QStringList steps{hold};
    for (const auto& [index, filters] : flattened) {
        const QString ending = co_await flattenElement(slot, index, filters, canvas);
        steps.append(isolation(index) + ";\n" + ending);
    }
    co_return steps;
}

QCoro::Task<> replay(Slot& slot, QStringList steps)
{
    for (const QString& step : std::as_const(steps))
        co_await slot.run(step);
}

} // namespace Effects
