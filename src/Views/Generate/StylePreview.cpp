/*
 * Paints a small abstract picture of a screenshot: a background, title bars and a phone, then the
 * ornaments of the chosen direction. A change of any property emits `changed`, which asks for a
 * repaint, and `paint` then builds a new Sketch from the current size and colours. The order of
 * the calls is the stacking order. The corners come last, since they erase whatever was painted
 * there.
 */
#include "Views/Generate/StylePreview.h"

#include "Design/Tokens/CssHex.h"
#include "State/Generation/StyleDirection.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor orange(0xff9500);
const QColor green(0x34c759);
const QColor red(0xff3b30);
const QColor yellow(0xffcc00);
const QColor pink(0xff2d55);
const QColor mint(0x00c7be);

// The opacity replaces the alpha that the colour had; it does not multiply it.
QColor faded(QColor color, float opacity)
{
    color.setAlphaF(opacity);
    return color;
}

/// Draws the parts of a preview. Positions, and the sizes of `box`, are fractions of the preview's size.
struct Sketch {
    // Pen, brush and font stay set after a method returns, so each method sets those it depends on
    // before it draws.
    QPainter& painter;
    double w;
    double h;
    QColor base;
    QColor second;
    QColor ink;
    QColor accent;

    // In a preview of 100 by 200, box(0.2, 0.28, 0.6, 0.13) starts at (20, 56) and measures 60 by
    // 26.
    QRectF box(double x, double y, double width, double height) const { return {x * w, y * h, width * w, height * h}; }

    void fill(const QRectF& rect, double radius, const QColor& color) const
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(rect, radius, radius);
    }

    // A radius of half the height makes the ends round, and turns a square into the circle that
    // `dot` needs.
    void bar(const QRectF& rect, const QColor& color) const { fill(rect, rect.height() / 2, color); }

    // The position is a fraction, but the size is in pixels, so dots do not grow with the preview.
    // A size of 9 gives a white disc with a coloured one of 6 on it.
    void dot(double x, double y, double size, const QColor& color) const
    {
        const QRectF rect(x * w, y * h, size, size);
        bar(rect, Qt::white);
        bar(rect.adjusted(1.5, 1.5, -1.5, -1.5), color);
    }

    void card(const QRectF& rect, float shadow) const
    {
        // Rings of thin black add up to a blur.
        constexpr int blur = 3;
        // The rings are filled shapes that overlap, so the shadow is darkest next to the card.
        // Each lies 1 pixel low: the widest reaches 2 pixels above the card and 4 below.
        for (int spread = blur; spread > 0; --spread)
            fill(rect.adjusted(-spread, 1 - spread, spread, 1 + spread), 4 + spread, faded(Qt::black, shadow / 5));
        fill(rect, 4, Qt::white);
    }

    void phone(QRectF rect, double degrees = 0) const
    {
        // Without the save, the shift and the turn would also apply to all that is drawn after the
        // phone.
        painter.save();
        painter.translate(rect.center());
        painter.rotate(degrees);
        // The origin is now the phone's centre, so the rectangle is centred on it and turns about
        // its own middle.
        rect.moveCenter({});

        const double width = rect.width();
        fill(rect, 0.14 * width, Qt::white);
        painter.setPen(QPen(faded(ink, 0.25), 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen's width, so that the outline stays within the white body; the
        // radius shrinks by as much to keep the curves parallel.
        painter.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), 0.14 * width - 0.75, 0.14 * width - 0.75);

        // The body begins at -0.5 of the width, which leaves a margin of 0.15; the widest bar,
        // 0.7, ends with the same margin on the right.
        const double left = -0.35 * width;
        const double top = rect.top() + 0.12 * rect.height();
        bar({left, top, 0.5 * width, 3}, faded(ink, 0.6));
        bar({left, top + 6, 0.7 * width, 2}, faded(ink, 0.25));
        bar({left, top + 11, 0.6 * width, 2}, faded(ink, 0.25));
        painter.restore();
    }

    QBrush background(StyleDirection direction) const
    {
        if (direction != StyleDirection::playful)
            return direction == StyleDirection::boldText ? faded(accent, 0.85) : base;
        QLinearGradient gradient(0, 0, w, h);
        gradient.setStops({{0, faded(accent, 0.55)}, {0.5, second}, {1, base}});
        return gradient;
    }

    void titleAndPhone(StyleDirection direction) const
    {
        const double top = 0.1 * h;
        if (direction == StyleDirection::boldText) {
            bar({0.12 * w, top, 0.7 * w, 9}, ink);
            bar({0.12 * w, top + 13, 0.55 * w, 9}, ink);
            bar({0.12 * w, top + 26, 0.62 * w, 9}, accent);
            // Reaches down to 1.32 of the height, so the preview's edge cuts the phone off.
            phone(box(0.28, 0.62, 0.44, 0.7));
            return;
        }
        bar({0.27 * w, top, 0.46 * w, 5}, ink);
        bar({0.33 * w, top + 8, 0.34 * w, 5}, accent);
        if (direction == StyleDirection::callouts || direction == StyleDirection::socialProof)
            phone(box(0.29, 0.32, 0.42, 0.78));
        else
            phone(box(0.25, 0.32, 0.5, 0.78), direction == StyleDirection::playful ? -7 : 0);
    }

    void callouts() const
    {
        // Spans 0.06 to 0.48 of the width and so overlaps the phone, which begins at 0.29. It must
        // be drawn after the phone.
        const QRectF rect = box(0.06, 0.5, 0.42, 0.14);
        card(rect, 0.25);
        bar({rect.left() + 5, rect.center().y() - 1.5, 0.22 * w, 3}, ink);
        bar(box(0.68, 0.72, 0.24, 0.08), accent);
    }

    void reviewCard() const
    {
        const QRectF rect = box(0.2, 0.28, 0.6, 0.13);
        card(rect, 0.2);
        QFont font = painter.font();
        font.setPixelSize(7);
        painter.setFont(font);
        painter.setPen(orange);
        painter.drawText(rect, Qt::AlignCenter, "★★★★★");
    }

    void decoration(StyleDirection direction) const
    {
        switch (direction) {
        case StyleDirection::minimalStickers:
            dot(0.10, 0.06, 9, orange);
            dot(0.82, 0.08, 8, green);
            dot(0.08, 0.62, 10, red);
            dot(0.83, 0.78, 9, yellow);
            break;
        case StyleDirection::playful:
            dot(0.08, 0.05, 11, pink);
            dot(0.84, 0.12, 8, yellow);
            dot(0.06, 0.70, 12, mint);
            dot(0.85, 0.60, 9, orange);
            break;
        case StyleDirection::callouts:
            callouts();
            break;
        case StyleDirection::socialProof:
            reviewCard();
            break;
        case StyleDirection::minimal:
        case StyleDirection::boldText:
            break;
        }
    }
};

} // namespace

StylePreview::StylePreview(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The properties are plain members, so nothing else would ask for a repaint when one is set.
    connect(this, &StylePreview::changed, this, [this] { update(); });
}

void StylePreview::paint(QPainter* painter)
{
    const auto color = [this](int index, float r, float g, float b) {
        // `value` accepts an index past the end, so a short list is no error, and each colour
        // falls back on its own.
        return colorFromCssHex(m_colors.value(index)).value_or(QColor::fromRgbF(r, g, b));
    };
    const Sketch sketch{.painter = *painter,
                        .w = width(),
                        .h = height(),
                        .base = color(0, 0.95, 0.95, 0.97),
                        .second = color(1, 0.88, 0.90, 0.95),
                        .ink = color(2, 0.10, 0.10, 0.12),
                        .accent = m_accent};
    // An unknown direction is drawn as the minimal one.
    const StyleDirection direction = styleDirection(m_direction).value_or(StyleDirection::minimal);
    painter->fillRect(boundingRect(), sketch.background(direction));
    sketch.titleAndPhone(direction);
    sketch.decoration(direction);

    // Erased rather than clipped, because a clip has jagged edges.
    QPainterPath corners;
    corners.addRect(boundingRect().adjusted(-1, -1, 1, 1));
    // Under the path's default odd-even rule the area inside both shapes is left out, so only the
    // corners and a margin of 1 pixel are filled.
    corners.addRoundedRect(boundingRect(), m_radius, m_radius);
    // In this mode only the alpha of the source counts: opaque black erases fully, and the
    // half-covered pixels along the curve erase in part, which keeps it smooth.
    painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter->fillPath(corners, Qt::black);
}
