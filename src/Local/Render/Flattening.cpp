#include "Local/Render/Flattening.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Render/Boxes.h"
#include "Local/Render/Effects.h"
#include "Local/Render/Slot.h"
#include "Support/Async.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Text.h"

#include <QThreadPool>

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

/// `script`, once the element captured last, if any, is no longer isolated. A capture leaves its element isolated
/// until the page's next change, made in the same script: a frame of the whole page in between, which nobody sees,
/// would cost the engine as much as a capture.
QString afterRelease(const QString& script)
{
    return "window.__fx.release();\n" + script;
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

/// An element whose picture is made on another thread, after its capture; it may be left unawaited when the page
/// fails meanwhile.
struct Pending {
    qsizetype index;
    Completion<QString> ending;
};

Completion<QString> drawnInBackground(std::function<QString()> draw)
{
    const Completion<QString> ending;
    QThreadPool::globalInstance()->start([ending, draw = std::move(draw)] {
        try {
            ending.resolve(draw());
        } catch (...) {
            ending.reject(std::current_exception());
        }
    });
    return ending;
}

/// Captures the element alone, and leaves it so, and starts making its picture, which `settle` then puts in its place.
QCoro::Task<Pending> captureAlone(Slot& slot, qsizetype index, QList<Filter> filters, QSizeF canvas)
{
    const QJsonValue isolated = co_await slot.run(afterRelease("return " + isolation(index)));
    const std::optional<Element> element = elementFrom(isolated, filters, canvas);
    std::optional<QImage> flat;
    if (element)
        flat = co_await slot.capture(element->region);
    if (!flat) {
        const Completion<QString> restoring;
        restoring.resolve(restoreCall(index));
        co_return Pending{index, restoring};
    }
    co_return Pending{index, drawnInBackground([=, flat = *flat, scale = slot.scale()] {
                          const std::optional<Picture> picture
                              = render(flat, *element, grown(canvasInView(canvas), clipMargin), scale);
                          return picture ? replaceCall(index, *picture) : restoreCall(index);
                      })};
}

/// Puts the pictures of the pending elements in their places, in order, and notes the steps that did it.
QCoro::Task<> settle(Slot& slot, std::vector<Pending>& pending, Steps& steps)
{
    for (const Pending& element : std::exchange(pending, {})) {
        const QString step = isolation(element.index) + ";\n" + co_await whileAlive(&slot, element.ending.wait());
        co_await slot.run(afterRelease(step));
        steps.add(step);
    }
}

/// Whether one of the elements lies within the one of `index`, whose picture must then hold its picture.
bool holdsAny(const QJsonArray& found, qsizetype index, const std::vector<Pending>& pending)
{
    return std::ranges::any_of(pending, [&](const Pending& inner) {
        const QJsonArray within = found[inner.index]["within"].toArray();
        return std::ranges::any_of(within, [&](const QJsonValue& outer) { return outer.toInteger() == index; });
    });
}

const QString& openingScript()
{
    static const QString script
        = text::fill(files::resourceText(":/Local/Render/resources/effects.js"), {{"margin", text::fromNumber(margin)}})
        + "window.__fx.open(); return window.__fx.scan()";
    return script;
}

/// Readies the loaded page for flattening, and gives what `flatten` will find in it.
QCoro::Task<QJsonArray> open(Slot& slot)
{
    co_return (co_await slot.run(openingScript())).toArray();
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

void Steps::add(QString step)
{
    m_taken.append(std::move(step));
    std::exchange(m_next, {}).resolve();
}

void Steps::end()
{
    m_hasEnded = true;
    m_next.resolve();
}

void Steps::fail(std::exception_ptr failure)
{
    if (m_hasEnded)
        return;
    m_hasEnded = true;
    m_failure = std::move(failure);
    m_next.resolve();
}

QCoro::Task<> Steps::replay(Slot& slot, std::shared_ptr<const Steps> steps)
{
    for (qsizetype taken = 0;;) {
        while (taken < steps->m_taken.size())
            co_await slot.run(steps->m_taken[taken++]);
        if (steps->m_failure)
            std::rethrow_exception(steps->m_failure);
        if (steps->m_hasEnded)
            co_return;
        // The slot may go while the other view takes its next step.
        co_await whileAlive(&slot, Completion<>(steps->m_next).wait());
    }
}

QCoro::Task<> follow(Slot& slot, std::shared_ptr<const Steps> steps)
{
    // A page with nothing to flatten is ready as it is: this view need not wait to hear so from the other.
    if ((co_await open(slot)).isEmpty())
        co_return;
    co_await Steps::replay(slot, std::move(steps));
}

QCoro::Task<> flatten(Slot& slot, QSizeF canvas, std::shared_ptr<Steps> steps)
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
    steps->add(hold);
    // While one element's picture is made, the next is captured, unless it must hold that picture.
    std::vector<Pending> pending;
    for (const auto& [index, filters] : flattened) {
        if (holdsAny(found, index, pending))
            co_await settle(slot, pending, *steps);
        pending.push_back(co_await captureAlone(slot, index, filters, canvas));
    }
    co_await settle(slot, pending, *steps);
    steps->end();
}

} // namespace Effects
