#include "Local/Render/Flattening.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Render/Boxes.h"
#include "Local/Render/Effects.h"
#include "Local/Render/Slot.h"
#include "Support/Async.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Text.h"

#include <QCryptographicHash>
#include <QThreadPool>
#include <QUuid>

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

/// Puts in the picture that the page finds at `path` of its own origin.
QString replaceCall(qsizetype index, const QString& path, const QRectF& box)
{
    const QJsonArray arguments{index, path, box.x(), box.y(), box.width(), box.height()};
    return "return window.__fx.replace(..." + QString::fromUtf8(json::serialize(arguments)) + ")";
}

std::optional<Flattened::Entry> encoded(const std::optional<Picture>& picture)
{
    const std::optional<QByteArray> png = picture ? bitmaps::png(picture->image) : std::nullopt;
    if (!png)
        return std::nullopt;
    return Flattened::Entry{*png, picture->rect};
}

/// All that the picture of the isolated element depends on, as the page tells it; nothing when it cannot tell.
std::optional<Flattened::Key> keyOf(const QJsonValue& isolated, const QString& filter, const QSizeF& canvas, int scale)
{
    if (!isolated["key"].isString())
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(isolated["key"].toString().toUtf8());
    hash.addData(json::serialize(QJsonArray{filter, canvas.width(), canvas.height(), scale}));
    const QByteArray unturned = hash.result();
    hash.addData(json::serialize(isolated["corners"].toArray()));
    return Flattened::Key{unturned, hash.result()};
}

QString isolation(qsizetype index)
{
    return QString("window.__fx.isolate(%1)").arg(index);
}

/// The picture to put in an element's place, nothing when the element stays as it is; and the picture before its
/// transform that it was made of, if one was made for it.
struct Drawn {
    std::optional<Flattened::Entry> picture;
    QImage unturned;
};

/// An element whose picture is made on another thread, after its capture; it may be left unawaited when the page
/// fails meanwhile.
struct Pending {
    qsizetype index;
    Completion<Drawn> ending;
    /// Where its pictures are kept once made, if they may be.
    std::optional<Flattened::Key> key;
};

Completion<Drawn> drawnInBackground(std::function<Drawn()> draw)
{
    const Completion<Drawn> ending;
    QThreadPool::globalInstance()->start([ending, draw = std::move(draw)] {
        try {
            ending.resolve(draw());
        } catch (...) {
            ending.reject(std::current_exception());
        }
    });
    return ending;
}

/// An element whose step is known already.
Pending settled(qsizetype index, std::optional<Flattened::Entry> picture)
{
    const Completion<Drawn> ending;
    ending.resolve(Drawn{std::move(picture), {}});
    return {index, ending, std::nullopt};
}

/// Captures the element alone, and leaves it so, and starts making its picture, which `settle` then puts in its place.
/// A picture made of the same before stands in at once.
QCoro::Task<Pending> captureAlone(Slot& slot, qsizetype index, QString filter, QList<Filter> filters, QSizeF canvas,
                                  Flattened* flattened)
{
    const QJsonValue isolated
        = co_await slot.run(afterRelease(isolation(index) + QString(";\nreturn window.__fx.describe(%1)").arg(index)));
    const std::optional<Element> element = elementFrom(isolated, filters, canvas);
    const std::optional<Flattened::Key> key
        = element && flattened ? keyOf(isolated, filter, canvas, slot.scale()) : std::nullopt;
    const QRectF clip = grown(canvasInView(canvas), clipMargin);
    if (key) {
        if (const std::optional<Flattened::Entry> kept = flattened->find(key->whole))
            co_return settled(index, *kept);
        // Turned since, it needs only its transform.
        if (const std::optional<QImage> unturned = flattened->findUnturned(key->unturned)) {
            co_return Pending{index, drawnInBackground([=, unturned = *unturned, scale = slot.scale()] {
                                  return Drawn{encoded(transformed(unturned, *element, clip, scale)), {}};
                              }),
                              key};
        }
    }
    std::optional<QImage> flat;
    if (element) {
        // The page went on to describe the element while it decoded the element's pictures, which the capture needs.
        if (isolated["key"].isString())
            co_await slot.run("return window.__fx.ready()");
        flat = co_await slot.capture(element->region);
    }
    if (!flat)
        co_return settled(index, std::nullopt);
    co_return Pending{index, drawnInBackground([=, flat = *flat, scale = slot.scale()] {
                          const std::optional<QImage> unturned = filteredPicture(flat, *element, scale);
                          if (!unturned)
                              return Drawn{};
                          return Drawn{encoded(transformed(*unturned, *element, clip, scale)), *unturned};
                      }),
                      key};
}

/// Puts the pictures of the pending elements in their places, in order, and notes the steps that did it.
QCoro::Task<> settle(Slot& slot, std::vector<Pending>& pending, Steps& steps, Flattened* flattened)
{
    for (Pending& element : std::exchange(pending, {})) {
        const auto [drawn, unturned] = co_await whileAlive(&slot, element.ending.wait());
        if (element.key && drawn)
            flattened->keep(element.key->whole, *drawn);
        if (element.key && !unturned.isNull())
            flattened->keepUnturned(element.key->unturned, unturned);
        // The picture goes to the page as a file of its own, which costs the engine far less than a script that holds
        // it, and the steps give every view of the page the same.
        QString step = isolation(element.index) + ";\n";
        QList<Steps::Offer> offers;
        if (drawn) {
            const Steps::Offer offer{"/flattened/" + QUuid::createUuid().toString(QUuid::Id128) + ".png", drawn->png};
            slot.offer(offer.path, offer.png);
            step += replaceCall(element.index, offer.path, drawn->rect);
            offers.append(offer);
        } else {
            step += restoreCall(element.index);
        }
        co_await slot.run(afterRelease(step));
        steps.add(step, std::move(offers));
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

std::optional<Flattened::Entry> Flattened::find(const QByteArray& whole) const
{
    const Entry* entry = m_entries.object(whole);
    return entry ? std::optional(*entry) : std::nullopt;
}

void Flattened::keep(const QByteArray& whole, Entry entry)
{
    const qsizetype bytes = entry.png.size();
    m_entries.insert(whole, new Entry(std::move(entry)), bytes);
}

std::optional<QImage> Flattened::findUnturned(const QByteArray& unturned) const
{
    const QImage* picture = m_unturned.object(unturned);
    return picture ? std::optional(*picture) : std::nullopt;
}

void Flattened::keepUnturned(const QByteArray& unturned, QImage filtered)
{
    const qsizetype bytes = filtered.sizeInBytes();
    m_unturned.insert(unturned, new QImage(std::move(filtered)), bytes);
}

QRectF viewAround(const QSizeF& canvas)
{
    return grown(canvasInView(canvas), margin);
}

QRectF canvasInView(const QSizeF& canvas)
{
    return {QPointF(margin, margin), canvas};
}

void Steps::add(QString step, QList<Offer> offers)
{
    m_taken.append({std::move(step), std::move(offers)});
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
        while (taken < steps->m_taken.size()) {
            // A copy, as the other view may add steps meanwhile.
            const Step step = steps->m_taken[taken++];
            for (const Offer& offer : step.offers)
                slot.offer(offer.path, offer.png);
            co_await slot.run(step.script);
        }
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

QCoro::Task<> flatten(Slot& slot, QSizeF canvas, std::shared_ptr<Steps> steps, Flattened* flattened)
{
    const QJsonArray found = co_await open(slot);
    struct Flattening {
        qsizetype index;
        QString filter;
        QList<Filter> filters;
    };
    std::vector<Flattening> flattening;
    QJsonArray filtered;
    for (qsizetype index = 0; index < found.size(); ++index) {
        const QString filter = found[index]["filter"].toString();
        if (std::optional<QList<Filter>> filters = parse(filter)) {
            flattening.push_back({index, filter, std::move(*filters)});
            if (!flattening.back().filters.isEmpty())
                filtered.append(index);
        }
    }
    const QString hold = "window.__fx.hold(" + QString::fromUtf8(json::serialize(filtered)) + ")";
    co_await slot.run(hold);
    steps->add(hold);
    // While one element's picture is made, the next is captured, unless it must hold that picture.
    std::vector<Pending> pending;
    for (const Flattening& element : flattening) {
        if (holdsAny(found, element.index, pending))
            co_await settle(slot, pending, *steps, flattened);
        pending.push_back(
            co_await captureAlone(slot, element.index, element.filter, element.filters, canvas, flattened));
    }
    // A capture leaves the view as large as its element, at which size the engine draws each change until the page's
    // capture: putting in the pictures of two large stickers took some 100 ms longer than in a small view, which that
    // capture then sizes again. Pictures that stood in again shrink it too, so that the page is captured alike.
    if (!flattening.empty())
        slot.shrink();
    co_await settle(slot, pending, *steps, flattened);
    if (!flattening.empty()) {
        const QString loaded = "return window.__fx.loaded()";
        co_await slot.run(loaded);
        steps->add(loaded);
    }
    steps->end();
}

} // namespace Effects
