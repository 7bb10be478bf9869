#pragma once

#include "Net/Platform.h"

#include <QSizeF>

struct ResolvedStyle;

/// The page's measures on one platform. Styles are in composite pixels, the canvas and its boxes in preview points.
struct CanvasMetrics {
    DeviceOS os = DeviceOS::ios;
    /// Of the preview, in points.
    QSizeF size;

    /// The preview that suits an area of the window.
    static CanvasMetrics fitted(DeviceOS os, QSizeF area);

    /// Points per composite pixel.
    double scale() const;

    // In composite pixels.
    double unscaledPhoneHeight() const;
    double titleColumnWidth(const ResolvedStyle& style) const;
    QPointF titleBandCenter(const ResolvedStyle& style) const;
};
