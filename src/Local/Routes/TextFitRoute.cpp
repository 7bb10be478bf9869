/*
 * Measures a page's texts in the renderer and answers with that report, extended by advice on
 * contrast and wording. `textFit` composes the HTML from the page's plan, waits for the
 * measurement, and joins the measured boxes with the texts and colours of the style. `withAdvice`
 * then merges the findings of `Readability` into the report.
 */
#include "Local/Routes/TextFitRoute.h"

#include "Local/Compose/InlinePictures.h"
#include "Local/Compose/PageScript.h"
#include "Local/Compose/RenderSettings.h"
#include "Local/PageReaders.h"
#include "Local/Render/Boxes.h"
#include "Local/Render/HTMLRenderer.h"
#include "Local/Render/Readability.h"
#include "Local/Storage/ImageFiles.h"
#include "Support/Json.h"

#include <algorithm>

namespace {

// The first layer with the id wins. When there is none the result is null, whose fields read as
// missing, so `textLayers` then gets an empty text and no colour.
QJsonValue styleLayer(const QJsonObject& style, const QString& id)
{
    for (const QJsonValue layer : style[u"layers"].toArray()) {
        if (layer[u"id"] == id)
            return layer;
    }
    return {};
}

/// The measured text layers, each with the text and colour that the style gives it.
QList<Readability::TextLayer> textLayers(const QJsonObject& report, const QJsonObject& style)
{
    QList<Readability::TextLayer> layers;
    for (const QJsonValue measured : report[u"layers"].toArray()) {
        const std::optional<QString> id = json::string(measured[u"id"]);
        const std::optional<QRectF> box = rectFrom(measured[u"box"]);
        // Layers of other kinds, and those measured without an id or a usable box, are left out of
        // the advice.
        if (measured[u"kind"] != "text" || !id || !box)
            continue;
        const QJsonValue stored = styleLayer(style, *id);
        layers.append(
            {.id = *id, .text = stored[u"text"].toString(), .color = json::string(stored[u"color"]), .box = *box});
    }
    return layers;
}

QJsonObject withAdvice(QJsonObject report, const Readability::Page& page)
{
    const Readability::Contrast contrast = Readability::contrastIssues(page);
    QJsonArray fixes;
    for (const Readability::ColorFix& fix : contrast.fixes)
        fixes.append(QJsonObject{{"target", fix.target}, {"color", fix.color}});

    // The renderer's own issues stay first, followed by contrast and then the title's wording. One
    // measured issue and two of contrast give a list of three, which replaces the old one.
    const QStringList measured = json::strings(report.value("issues")).value_or(QStringList());
    report.insert("issues",
                  QJsonArray::fromStringList(measured + contrast.issues + Readability::copyIssues(page.title)));
    // Present even when there is nothing to fix, as an empty list.
    report.insert("colorFixes", fixes);
    return report;
}

} // namespace

// The coroutine holds its own copy of the request, while the context must outlive the wait.
QCoro::Task<Response> textFit(Context& context, Request request)
{
    const PageVariant variant = PageVariant::fromQuery(request.query);
    const std::optional<PageRow> row = pageOf(context, variant.set, variant.page);
    if (!row)
        co_return Response::notFound();

    const PageScript script(context, variant, *row);
    const Plan plan = script.plan();
    // Of all the pictures only those of layers change the layout: each one's height follows from its own shape.
    const QString html
        = script.compositeHtml({.layerUris = layerUris(context.library, context.cache, variant.set, plan.style)});
    // The page is measured and judged on the same canvas, so the boxes and the canvas share one
    // scale.
    const QSizeF canvas = RenderSettings::fromCatalog(context.core.catalog(), variant.os).canvasSize;
    const QJsonObject report = co_await context.renderer.measureText(html, canvas);

    // The HTML was given only the layers' pictures, so the report can't tell whether there is a
    // background image. The files are asked instead.
    const auto background = images::findImage(context.library.backgrounds(), variant.set, variant.page, variant.os);
    const Readability::Page page{.style = plan.style,
                                 .title = plan.title,
                                 .titleBox = rectFrom(report[u"title"][u"box"]),
                                 .layers = textLayers(report, plan.style),
                                 .canvas = canvas,
                                 .hasBackgroundImage = background.has_value()};
    co_return Response::json(withAdvice(report, page));
}
