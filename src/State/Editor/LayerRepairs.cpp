/*
 * Matches the boxes that a report measured with the layers of the same id, and changes those
 * layers in place. The decisions rest on the measured boxes, which are not updated as layers move,
 * so a further repair needs a new report to see the result.
 */
#include "State/Editor/LayerRepairs.h"

#include "Support/Text.h"

namespace TextFit {

namespace {

constexpr double canvasMargin = 8;
constexpr double smallestFontSize = 22;
constexpr double gapBelowTitle = 12;

// Refers to a layer inside the caller's list, so the list must not grow, shrink or be replaced
// while these are in use.
struct MeasuredText {
    KesmoLayer& layer;
    QRectF box;
    double fontSize;
};

std::vector<MeasuredText> measuredTexts(QList<KesmoLayer>& layers, const Report& report)
{
    std::vector<MeasuredText> texts;
    for (const Report::Layer& entry : report.layers) {
        KesmoLayer* layer = findLayer(layers, entry.id);
        const std::optional<QRectF> box = rectangle(entry.box);
        // Pictures, ids without a layer and entries without a usable box are left out.
        if (entry.kind != "image" && layer && box)
            texts.push_back({*layer, *box, entry.fontSize});
    }
    return texts;
}

QString quoted(const KesmoLayer& layer)
{
    return text::quoted(layer.text.value_or("text"));
}

/// The shift that brings a span back between 0 and `limit`; none for one that is too long to fit.
double shiftInside(double start, double length, double limit)
{
    // With a limit of 1000, a span of 100 starting at 950 shifts by -58 and ends at 992; one
    // starting at -20 shifts by 28 and starts at 8.
    if (length > limit)
        return 0;
    if (start < 0)
        return canvasMargin - start;
    return start + length > limit ? limit - (start + length) - canvasMargin : 0;
}

} // namespace

QStringList keepOnCanvas(QList<KesmoLayer>& layers, const Report& report, QSizeF canvas)
{
    QStringList lines;
    for (const auto& [layer, box, fontSize] : measuredTexts(layers, report)) {
        const double dx = shiftInside(box.left(), box.width(), canvas.width());
        const double dy = shiftInside(box.top(), box.height(), canvas.height());
        if (dx != 0 || dy != 0) {
            // The shift is added to the stored position, so it holds whichever point of the box
            // that position names.
            layer.x += dx;
            layer.y += dy;
            lines.append("Moved " + quoted(layer) + " back onto the canvas");
        }
        // Tests the size as measured, but writes the layer's own size.
        if (layer.kind == KesmoLayer::Kind::text && fontSize < smallestFontSize) {
            layer.size = smallestFontSize;
            lines.append("Raised " + quoted(layer) + " to " + text::fromNumber(smallestFontSize) + "px");
        }
    }
    return lines;
}

QStringList recolor(QList<KesmoLayer>& layers, const Report::ColorFix& fix)
{
    KesmoLayer* layer = findLayer(layers, fix.target);
    if (!layer)
        return {};
    layer->color = fix.color;
    return {quoted(*layer) + " colour → " + fix.color + " so it reads"};
}

QStringList moveBelowTitle(QList<KesmoLayer>& layers, const Report& report, QRectF title, QSizeF canvas)
{
    QStringList lines;
    const double top = title.bottom() + gapBelowTitle;
    for (const auto& [layer, box, fontSize] : measuredTexts(layers, report)) {
        // Skipped when the moved box would reach the lower edge of the canvas.
        if (box.intersects(title) && top + box.height() < canvas.height()) {
            // A layer's `y` is the middle of its box: below a title ending at 200, a box 40 high
            // gets its top at 212 and `y` 232.
            layer.y = top + box.height() / 2;
            lines.append("Moved " + quoted(layer) + " below the title");
        }
    }
    return lines;
}

} // namespace TextFit
