/*
 * Fits the preview into a window area and derives the title's measures. `compositeSize` gives the
 * full page; `scale` relates the preview's height to it.
 */
#include "Views/Canvas/CanvasMetrics.h"

#include "Net/Style/ResolvedStyle.h"

CanvasMetrics CanvasMetrics::fitted(DeviceOS os, QSizeF area)
{
    constexpr double margin = 32;
    const QSizeF composite = compositeSize(os);
    const double heightForWidth = composite.height() * (area.width() - 2 * margin) / composite.width();
    // The tighter of the two directions decides, then the limits apply: with ample width, an area
    // 500 high gives 436. In a very small area the minimum of 240 wins, and the preview may exceed
    // the area.
    const double height = std::clamp(std::min(heightForWidth, area.height() - 2 * margin), 240.0, 620.0);
    return {os, {std::round(composite.width() * height / composite.height()), height}};
}

double CanvasMetrics::scale() const
{
    return size.height() / compositeSize(os).height();
}

double CanvasMetrics::unscaledPhoneHeight() const
{
    return os == DeviceOS::ios ? 1051 : 1085;
}

double CanvasMetrics::titleColumnWidth(const ResolvedStyle& style) const
{
    constexpr double gutter = 40;
    // A width of zero or less means the page's width minus both gutters.
    return style.titleWidth > 0 ? style.titleWidth : compositeSize(os).width() - 2 * gutter;
}

QPointF CanvasMetrics::titleBandCenter(const ResolvedStyle& style) const
{
    const QSizeF composite = compositeSize(os);
    const double bandHeight = os == DeviceOS::ios ? 428 : 438;
    // The band lies against the page's edge, so its centre is half its height away: 214 from the
    // top on iOS.
    const double y = style.textPos == "bottom" ? composite.height() - bandHeight / 2 : bandHeight / 2;
    return {composite.width() / 2 + style.titleOffsetX, y + style.titleOffsetY};
}
