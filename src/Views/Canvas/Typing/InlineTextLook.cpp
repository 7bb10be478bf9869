#include "Views/Canvas/Typing/InlineTextLook.h"

#include "Design/Tokens/CssHex.h"
#include "Net/Style/KesmoLayer.h"
#include "Net/Style/ResolvedStyle.h"

namespace {

Qt::Alignment alignment(const QString& align)
{
    if (align == "left")
        return Qt::AlignLeft | Qt::AlignAbsolute;
    return align == "right" ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignHCenter;
}

QColor textColor(const QString& cssHex)
{
    return colorFromCssHex(cssHex).value_or(Qt::white);
}

QColor accentColor(const ResolvedStyle& style)
{
    return colorFromCssHex(style.accentColor).value_or(Qt::yellow);
}

bool usesArabicScript(const QString& locale)
{
    return locale == "fa" || locale == "ar";
}

/// As in the preview, where Hebrew keeps the page's font but runs from the right as well.
Qt::LayoutDirection directionOf(const QString& locale)
{
    return usesArabicScript(locale) || locale == "he" ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

InlineTextLook InlineTextLook::ofTitle(const ResolvedStyle& style, const QString& locale, const CanvasMetrics& metrics)
{
    const double scale = metrics.scale();
    return {
        .font = style.titleFont,
        .weight = style.titleWeight,
        .size = style.titleSize * scale,
        .color = textColor(style.titleColor),
        .accent = accentColor(style),
        .align = alignment(style.titleAlign),
        .lineHeight = style.titleLineHeight,
        .letterSpacing = style.titleLetterSpacing,
        .rtl = usesArabicScript(locale),
        .direction = directionOf(locale),
        .columnWidth = metrics.titleColumnWidth(style) * scale,
        .center = metrics.titleBandCenter(style) * scale,
    };
}

InlineTextLook InlineTextLook::ofLayer(const KesmoLayer& layer, const ResolvedStyle& style, const QString& locale,
                                       const CanvasMetrics& metrics)
{
    const double scale = metrics.scale();
    return {
        .font = layer.font.value_or("nunito"),
        .weight = layer.weight.value_or(0),
        .size = layer.size.value_or(40) * scale,
        .color = textColor(layer.color.value_or(style.titleColor)),
        .accent = accentColor(style),
        .align = alignment(layer.align.value_or("center")),
        .lineHeight = layer.lineHeight.value_or(1.1),
        .letterSpacing = layer.letterSpacing.value_or(-0.02),
        .rtl = usesArabicScript(locale),
        .direction = directionOf(locale),
        .columnWidth = layer.w * scale,
        .center = QPointF(layer.x, layer.y) * scale,
        .rotation = layer.rotate,
    };
}
