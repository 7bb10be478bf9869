/*
 * Compares the phone's box before and after a change, and gives the layers that sat on it the same
 * shift and scale. The snapshot that `follow` gets must be measured before the phone changes;
 * `follow` then measures again and runs `carry` inside a single change of the set's styles.
 * Nothing is reported as changed if the phone stayed put or no layer was carried.
 */
#include "State/Chat/LayoutFollow.h"

#include "Net/APIClient.h"
#include "State/Editor/EditorModel.h"
#include "State/Editor/TextFit.h"
#include "Support/Async.h"
#include "Support/Text.h"

namespace LayoutFollow {

namespace {

// `movesPhone` answers no for a field that is missing here.
constexpr StyleField phoneFields[] = {
    StyleField::phoneScale,   StyleField::phoneOffsetX, StyleField::phoneOffsetY,     StyleField::phoneRotateX,
    StyleField::phoneRotateY, StyleField::phoneRotateZ, StyleField::phonePerspective, StyleField::textPos,
};

// Shifts of up to half a pixel count as none, and a change of height alone does not count either.
// An old box without area gives false, which keeps `carry` from dividing by zero.
bool hasMoved(const QRectF& old, const QRectF& phone)
{
    const auto differ = [](double one, double other) { return std::abs(one - other) > 0.5; };
    return !old.isEmpty()
        && (differ(old.left(), phone.left()) || differ(old.top(), phone.top()) || differ(old.width(), phone.width()));
}

} // namespace

bool Snapshot::isOnPhone(const QRectF& box) const
{
    // A phone 500 wide and 1000 high gains a margin of 10 on each side.
    const double sideways = phone.width() * 0.02;
    const double upright = phone.height() * 0.01;
    const QRectF area = phone.adjusted(-sideways, -upright, sideways, upright);
    const QPointF middle = box.center();
    // Unlike in `QRectF::contains`, the right and bottom edges are outside.
    return area.left() <= middle.x() && middle.x() < area.right() && area.top() <= middle.y()
        && middle.y() < area.bottom();
}

bool movesPhone(StyleField field)
{
    return std::ranges::find(phoneFields, field) != std::end(phoneFields);
}

std::optional<Snapshot> snapshot(const std::optional<TextFit::Report>& report)
{
    const std::optional<QRectF> phone = report ? TextFit::rectangle(report->phone) : std::nullopt;
    if (!phone)
        return std::nullopt;
    Snapshot result{*phone};
    for (const TextFit::Report::Layer& layer : report->layers) {
        // A layer without a box is left out, so `carry` leaves it where it is.
        if (const auto box = TextFit::rectangle(layer.box))
            result.layers.insert(layer.id, *box);
    }
    return result;
}

QCoro::Task<std::optional<Snapshot>> measure(APIClient& client, PageTarget target)
{
    co_return snapshot(co_await TextFit::measure(client, target));
}

int carry(QList<KesmoLayer>& layers, const Snapshot& before, const QRectF& phone, const QSet<QString>& skip)
{
    const QRectF& old = before.phone;
    if (!hasMoved(old, phone))
        return 0;
    const double widthRatio = phone.width() / old.width();
    const double heightRatio = phone.height() / old.height();
    int count = 0;
    for (KesmoLayer& layer : layers) {
        // The box measured before the change decides, since the phone may have moved away from the
        // layer by now.
        if (skip.contains(layer.id) || !before.layers.contains(layer.id) || !before.isOnPhone(before.layers[layer.id]))
            continue;
        // If the phone goes from left 100 and width 400 to left 200 and width 200, the ratio is
        // 0.5, and x = 200 becomes 200 + (200 - 100) * 0.5 = 250.
        layer.x = phone.left() + (layer.x - old.left()) * widthRatio;
        layer.y = phone.top() + (layer.y - old.top()) * heightRatio;
        layer.w *= widthRatio;
        if (layer.size)
            *layer.size *= widthRatio;
        ++count;
    }
    return count;
}

QCoro::Task<std::optional<QString>> follow(APIClient& client, EditorModel& documents, PageTarget target,
                                           Snapshot before, QSet<QString> skip)
{
    const std::optional<Snapshot> after = co_await measure(client, target);
    if (!after || !hasMoved(before.phone, after->phone))
        co_return std::nullopt;
    int count = 0;
    // Refers to locals of this coroutine, which stay alive because the change is awaited below.
    // `count` is replaced on each run, not added to.
    const auto change = [&](StylesDocument& styles) {
        KesmoStyle& style = styles[layersStyleKey(styles, target.page, target.locale)];
        QList<KesmoLayer> layers = KesmoLayer::list(style);
        count = carry(layers, before, after->phone, skip);
        style.layers = KesmoLayer::json(layers);
        return count > 0;
    };
    if (!(co_await attempt(documents.changeStyles(target.set, change))).value_or(false))
        co_return std::nullopt;
    co_return "Kept " + text::counted(count, "layer") + " on the phone";
}

} // namespace LayoutFollow
