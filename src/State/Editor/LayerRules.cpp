/*
 * Makes layers with starting values taken from the canvas size, finds a label for a layer or a
 * sticker file, and draws an emoji into a PNG. The functions share no state, and the layers they
 * return still have to be added to a page by the caller.
 */
#include "State/Editor/LayerRules.h"

#include "Support/Markup.h"
#include "Support/Text.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace layerRules {

// Position and width are shares of the canvas: one of 400 by 800 gives `x` 200, `y` 240 and `w`
// 240. The font size is fixed.
KesmoLayer newText(const QString& text, const QString& color, QSizeF canvas)
{
    return {
        .id = KesmoLayer::newId(),
        .kind = KesmoLayer::Kind::text,
        .text = text,
        .x = canvas.width() * 0.5,
        .y = canvas.height() * 0.3,
        .w = canvas.width() * 0.6,
        .color = color,
        .size = 44,
    };
}

// A sticker is 150 wide on every canvas, while another picture takes half the width.
KesmoLayer newPicture(const QString& asset, bool sticker, const std::optional<QString>& name, QSizeF canvas)
{
    return {
        .id = KesmoLayer::newId(),
        .kind = KesmoLayer::Kind::image,
        .asset = asset,
        .x = canvas.width() * 0.5,
        .y = canvas.height() * 0.45,
        .w = sticker ? 150 : canvas.width() * 0.5,
        .sticker = sticker,
        .name = name,
    };
}

KesmoLayer copyOf(KesmoLayer layer)
{
    constexpr double offset = 24;
    // Layers are looked up by id, so the copy needs its own to be edited apart from the original.
    layer.id = KesmoLayer::newId();
    layer.x += offset;
    layer.y += offset;
    return layer;
}

QString displayName(const KesmoLayer& layer)
{
    if (layer.name && !layer.name->isEmpty())
        return *layer.name;
    if (layer.kind == KesmoLayer::Kind::image)
        return layer.sticker ? "Sticker" : "Image";
    // The first line that is not empty, once the markers are gone; "Text" when there is none.
    return markup::withoutMarkers(layer.text.value_or("")).split('\n', Qt::SkipEmptyParts).value(0, "Text");
}

QString stickerName(const QString& file)
{
    // Drops only the last extension: "cat.v2.png" becomes "Cat.v2".
    const QString name = QFileInfo(file).completeBaseName();
    const QString first = text::prefix(name, 1);
    // The rest is cut by the length before capitalising, since upper case can be longer, as "ß"
    // becomes "SS".
    return first.toUpper() + name.mid(first.size());
}

std::optional<QByteArray> renderEmoji(const QString& emoji, int side)
{
    // A side of zero or less gives a null image.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    // A new `QImage` holds undefined pixels until it is filled.
    image.fill(Qt::transparent);

    // Asked for by name: the usual fallback finds plain outlines for many emoji first.
    QFont font("Noto Color Emoji");
    // Leaves a margin around the glyph: a side of 100 gives a font of 80 pixels.
    font.setPixelSize(qRound(side * 0.8));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextDontClip, emoji);
    painter.end();

    QBuffer png;
    return image.save(&png, "PNG") ? std::optional(png.data()) : std::nullopt;
}

} // namespace layerRules
