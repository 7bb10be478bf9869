/*
 * Measures how well a page's title, highlighted accent and text layers stand out from its
 * gradient, and proposes a replacement for each colour that falls short. contrastIssues rebuilds
 * the gradient from the style, gathers the colours with their boxes and thresholds, and takes the
 * lowest ratio of each over its box. A failing colour goes to betterColor, whose candidates are
 * measured by the same worstRatio.
 */
#include "Local/Render/Readability.h"

#include "Local/Render/CssNumbers.h"
#include "Support/Json.h"
#include "Support/Markup.h"
#include "Support/Text.h"

#include <QColor>
#include <QRegularExpression>

namespace Readability {
namespace {

constexpr double textThreshold = 4.5;
constexpr double accentThreshold = 3;
constexpr double defaultAngle = 160;
// Times the 0.05 share of each step in betterColor this makes 1, so the last step tries pure black
// and white.
constexpr int tintSteps = 20;

constexpr RGB black{0, 0, 0};
constexpr RGB nearBlack{0x0B, 0x0B, 0x0F};
constexpr RGB white{255, 255, 255};

RGB mixed(const RGB& from, const RGB& to, double share)
{
    const auto mix = [share](double a, double b) { return a + share * (b - a); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

/// The colour as six hexadecimal digits can hold it.
RGB truncated(const RGB& color)
{
    // A component that is not a number fails the comparison and becomes 0; 242.25 becomes 242, and
    // 300 becomes 255.
    const auto cut = [](double value) { return value > 0 ? std::floor(std::min(value, 255.0)) : 0; };
    return {cut(color.r), cut(color.g), cut(color.b)};
}

QString hexOf(const RGB& color)
{
    return QColor(int(color.r), int(color.g), int(color.b)).name().toUpper();
}

// The relative luminance of WCAG: each component is made linear before it is weighted, and the
// weights add up to 1, so black gives 0 and white 1.
double luminance(const RGB& color)
{
    const auto linear = [](double component) {
        const double v = component / 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

RGB colorAt(const QPointF& point, const Gradient& gradient)
{
    if (gradient.stops.isEmpty())
        return black;
    const double sine = std::sin(qDegreesToRadians(gradient.angle));
    const double cosine = std::cos(qDegreesToRadians(gradient.angle));
    const auto [width, height] = gradient.canvas;
    // A CSS angle of 0 points up and grows clockwise, while y grows downwards, hence the minus. At
    // 180 degrees on a canvas 1000 high, y = 250 gives -250, and -250 / 1000 + 0.5 puts the point
    // at 0.25.
    const double along = sine * (point.x() - width / 2) - cosine * (point.y() - height / 2);
    const double position = std::clamp(along / (std::abs(width * sine) + std::abs(height * cosine)) + 0.5, 0.0, 1.0);

    Stop previous = gradient.stops.first();
    for (const Stop& stop : gradient.stops) {
        // Relies on stops in ascending order. With stops at 0 and 0.45, position 0.225 mixes the
        // two colours half and half; at position 0 the first stop is its own predecessor, so the
        // span is 0 and must not be divided by.
        if (stop.position >= position) {
            const double span = stop.position - previous.position;
            return mixed(previous.color, stop.color, span > 0 ? (position - previous.position) / span : 0);
        }
        previous = stop;
    }
    return previous.color;
}

std::optional<Gradient> gradientOf(const Page& page)
{
    const auto from = parse(page.style["gradFrom"].toString());
    const auto via = parse(page.style["gradVia"].toString());
    const auto to = parse(page.style["gradTo"].toString());
    if (!from || !via || !to)
        return std::nullopt;
    const double angle = json::number(page.style["gradAngle"]).value_or(defaultAngle);
    return Gradient{page.canvas, angle, {{0, *from}, {0.45, *via}, {1, *to}}};
}

/// One colour that must stand out from the background.
struct Check {
    QString target;
    QString subject;
    QString color;
    QRectF box;
    double threshold;
};

QList<Check> checksOf(const Page& page)
{
    QList<Check> checks;
    if (page.title && !page.title->isEmpty() && page.titleBox && page.titleBox->width() > 0) {
        const QRectF box = *page.titleBox;
        checks.append({"title", "The title colour", page.style["titleColor"].toString(), box, textThreshold});
        if (markup::hasHighlight(*page.title))
            checks.append({"accent", "The accent colour", page.style["accentColor"].toString(), box, accentThreshold});
    }
    for (const TextLayer& layer : page.layers) {
        if (layer.text.isEmpty())
            continue;
        const QString subject
            = QString("The text \"%1\" (layer %2) colour").arg(text::prefix(layer.text, 40), layer.id);
        checks.append({layer.id, subject, layer.color.value_or("#ffffff"), layer.box, textThreshold});
    }
    return checks;
}

/// An accent keeps its hue where a tint of it will do; all else becomes near-black or white.
RGB betterColor(const RGB& color, const Check& check, const Gradient& background)
{
    const auto ratio = [&](const RGB& candidate) { return worstRatio(candidate, check.box, background); };
    if (check.target == u"accent") {
        // Goes from the smallest shift to the largest, black before white at each step, so the
        // first tint that passes is the closest to the accent. Each tint is cut to whole
        // components before it is measured, so the ratio is that of the colour written out.
        for (int step = 1; step <= tintSteps; ++step) {
            for (const RGB& end : {black, white}) {
                const RGB tint = truncated(mixed(color, end, 0.05 * step));
                if (ratio(tint) >= check.threshold)
                    return tint;
            }
        }
    }
    // Also reached by an accent when no tint passes, as over a box with both light and dark
    // ground; the result may then still miss the threshold. A tie goes to white.
    return ratio(white) < ratio(nearBlack) ? nearBlack : white;
}

} // namespace

std::optional<RGB> parse(const QString& text)
{
    const QString color = text::trimSpaces(text).toLower();
    if (color.startsWith(u"rgb")) {
        const QList<double> numbers = cssNumbers(color.section(u'(', 1).section(u')', 0, 0), u',');
        if (numbers.size() < 3)
            return std::nullopt;
        // A fourth number, the alpha, is dropped: a half-transparent white is measured as solid
        // white.
        return RGB{numbers[0], numbers[1], numbers[2]};
    }

    // Six digits may be followed by more, so the alpha of an eight-digit colour is ignored; three
    // digits must end the text, so a four-digit colour is refused.
    static const QRegularExpression hexadecimal(R"(^#?([0-9a-f]{6}|[0-9a-f]{3}\z))");
    const QRegularExpressionMatch match = hexadecimal.match(color);
    if (!match.hasMatch())
        return std::nullopt;
    const QColor read('#' + match.captured(1));
    return RGB{double(read.red()), double(read.green()), double(read.blue())};
}

double worstRatio(const RGB& text, const QRectF& box, const Gradient& background)
{
    const double ink = luminance(text);
    const auto ratioAt = [&](const QPointF& point) {
        const double ground = luminance(colorAt(point, background));
        return (std::max(ink, ground) + 0.05) / (std::min(ink, ground) + 0.05);
    };
    return std::min({ratioAt(box.topLeft()), ratioAt(box.topRight()), ratioAt(box.center()), ratioAt(box.bottomLeft()),
                     ratioAt(box.bottomRight())});
}

Contrast contrastIssues(const Page& page)
{
    const std::optional<Gradient> background = gradientOf(page);
    if (page.hasBackgroundImage || !background)
        return {};

    Contrast contrast;
    for (const Check& check : checksOf(page)) {
        const std::optional<RGB> color = parse(check.color);
        if (!color)
            continue;
        const double ratio = worstRatio(*color, check.box, *background);
        if (!(ratio < check.threshold))
            continue;
        const RGB fix = betterColor(*color, check, *background);
        // Measured again, because betterColor may return a colour that is only the better of two
        // failing ones.
        const bool passes = worstRatio(fix, check.box, *background) >= check.threshold;
        contrast.fixes.append({check.target, hexOf(fix)});
        // All values go in through one call of arg(), so that a "%1" within a layer's quoted text
        // is not taken for a placeholder.
        contrast.issues.append(
            QString("%1 %2 has %3:1 contrast against the background behind it — below the %4:1 needed to read it. "
                    "Use a darker/lighter colour (%5 %6) or change the background there.")
                .arg(check.subject, check.color, QString::number(ratio, 'f', 1), text::fromNumber(check.threshold),
                     hexOf(fix), passes ? "passes" : "comes closest"));
    }
    return contrast;
}

} // namespace Readability
