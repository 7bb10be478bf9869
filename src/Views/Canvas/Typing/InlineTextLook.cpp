/*
 * Turns the style of a title or a text layer into the look with which it is typed in place. Both
 * factories resolve colours, alignment and script by the same helpers and multiply lengths by the
 * scale of the metrics, while line height and letter spacing stay multiples of the size. The face
 * chosen for the locale is kept in the look, and `hanRuns` later applies it to the parts of a text
 * that need it.
 */
#include "Views/Canvas/Typing/InlineTextLook.h"

#include "Design/Tokens/CssHex.h"
#include "Net/Style/KesmoLayer.h"
#include "Net/Style/ResolvedStyle.h"

#include <QHash>

namespace {

Qt::Alignment alignment(const QString& align)
{
    // Without `AlignAbsolute` Qt swaps left and right in a paragraph that runs from the right, so
    // "left" would land on the right in Arabic or Hebrew. Any value but the two sides is centred.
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

/// As the preview's fonts choose for the language.
QString hanFaceOf(const QString& locale)
{
    static const QHash<QString, QString> faces{{"ja", "Noto Sans CJK JP"},
                                               {"ko", "Noto Sans CJK KR"},
                                               {"zh-Hans", "Noto Sans CJK SC"},
                                               {"zh-Hant", "Noto Sans CJK TC"}};
    // A locale outside the table yields an empty name, on which `hanRuns` returns no runs.
    return faces.value(locale);
}

/// Written in the scripts of the three languages, or their punctuation and full-width forms.
bool isHan(char32_t point)
{
    switch (QChar::script(point)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        // Marks shared between scripts have no script of their own in Unicode: the ideographic
        // comma U+3001 counts as common, and is caught only by these ranges.
        return (point >= 0x3000 && point <= 0x30ff) || (point >= 0xff00 && point <= 0xffef);
    }
}

/// As in the preview, where Hebrew keeps the page's font but runs from the right as well.
Qt::LayoutDirection directionOf(const QString& locale)
{
    return usesArabicScript(locale) || locale == "he" ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

QList<QTextLayout::FormatRange> InlineTextLook::hanRuns(const QString& text) const
{
    QList<QTextLayout::FormatRange> runs;
    if (hanFace.isEmpty())
        return runs;
    QTextCharFormat format;
    format.setFontFamilies(QStringList{hanFace});
    // Positions count UTF-16 units, as `FormatRange` does. In "aあ𠮷b" the kana at 1 opens a run and
    // the surrogate pair at 2 adds two units, which gives one run with start 1 and length 3; "b"
    // at 4 is left out.
    for (qsizetype at = 0; at < text.size();) {
        const bool isPair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t point = isPair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        const int length = isPair ? 2 : 1;
        if (isHan(point)) {
            // Extends the last run only if it ends right here, so a Latin letter between two
            // characters splits them into two runs.
            if (!runs.isEmpty() && runs.last().start + runs.last().length == at)
                runs.last().length += length;
            else
                runs.append({static_cast<int>(at), length, format});
        }
        at += length;
    }
    return runs;
}

InlineTextLook InlineTextLook::ofTitle(const ResolvedStyle& style, const QString& locale, const CanvasMetrics& metrics)
{
    const double scale = metrics.scale();
    // At a scale of 0.5 a title of size 40 gets 20. Rotation is not set and stays 0.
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
        .hanFace = hanFaceOf(locale),
        .columnWidth = metrics.titleColumnWidth(style) * scale,
        .center = metrics.titleBandCenter(style) * scale,
    };
}

InlineTextLook InlineTextLook::ofLayer(const KesmoLayer& layer, const ResolvedStyle& style, const QString& locale,
                                       const CanvasMetrics& metrics)
{
    const double scale = metrics.scale();
    // A layer may leave fields unset, so each has a default here. Weight 0 is passed on as unset,
    // which `TextFonts::font` takes as the heaviest.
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
        .hanFace = hanFaceOf(locale),
        .columnWidth = layer.w * scale,
        .center = QPointF(layer.x, layer.y) * scale,
        .rotation = layer.rotate,
    };
}
