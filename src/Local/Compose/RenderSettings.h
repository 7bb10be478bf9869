#pragma once

#include <QJsonObject>
#include <QSizeF>

/// The sizes, scales and selectors that the core script's catalogue gives for one platform. Sizes are CSS pixels.
struct RenderSettings {
    QSizeF deviceSize;
    QSizeF canvasSize;
    double phoneScale;
    double compositeScale;
    /// In pixels.
    double thumbWidth;
    QString heroSelector;
    QString heroHideSelector;

    /// Each value that is missing or of the wrong kind takes its default.
    static RenderSettings fromCatalog(const QJsonObject& catalog, const QString& os);
};
