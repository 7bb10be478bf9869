/*
 * Looks up one platform's sizes in the catalogue and adds the values common to all platforms. An
 * unknown platform needs no check: looking inside a missing JSON value gives another missing
 * value, so the defaults apply. They apply singly, so a device with only a width keeps it and
 * becomes 852 high.
 */
#include "Local/Compose/RenderSettings.h"

RenderSettings RenderSettings::fromCatalog(const QJsonObject& catalog, const QString& os)
{
    const QJsonValue device = catalog[u"devices"][os];
    const QJsonValue canvas = catalog[u"compositeDims"][os];
    return {.deviceSize = {device[u"width"].toDouble(393), device[u"height"].toDouble(852)},
            .canvasSize = {canvas[u"w"].toDouble(621), canvas[u"h"].toDouble(1344)},
            .phoneScale = catalog[u"phoneScale"].toDouble(3),
            .compositeScale = catalog[u"compositeScale"].toDouble(2),
            .thumbWidth = catalog[u"thumbWidth"].toDouble(400),
            .heroSelector = catalog[u"heroSelector"].toString(R"([data-kesmo="hero"])"),
            .heroHideSelector = catalog[u"heroHideSelector"].toString(R"([data-kesmo="hero"],[data-kesmo-with-hero])")};
}
