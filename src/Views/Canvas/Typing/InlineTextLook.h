#pragma once

#include "Views/Canvas/CanvasMetrics.h"

#include <QColor>
#include <QTextLayout>

struct KesmoLayer;

/// How a text looks and where it stands while it is typed in place. Lengths are preview points.
struct InlineTextLook {
    QString font;
    /// 0 is unset.
    double weight = 0;
    double size = 0;
    QColor color;
    QColor accent;
    Qt::Alignment align;
    // As multiples of the size.
    double lineHeight = 1;
    double letterSpacing = 0;
    /// Lettered in the Arabic-script face, which takes no letter spacing.
    bool rtl = false;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    /// The system's face in which the page letters Chinese, Japanese and Korean in this language: the three share
    /// many characters, which each face draws in its own language's shapes. Empty for other languages.
    QString hanFace;

    double columnWidth = 0;
    QPointF center;
    double rotation = 0;

    /// The title stands in the middle of its band; where its lines really are only the preview can tell.
    /// The runs of `text` to letter in `hanFace`, which Qt would else take in whichever face it finds first.
    QList<QTextLayout::FormatRange> hanRuns(const QString& text) const;

    static InlineTextLook ofTitle(const ResolvedStyle& style, const QString& locale, const CanvasMetrics& metrics);
    static InlineTextLook ofLayer(const KesmoLayer& layer, const ResolvedStyle& style, const QString& locale,
                                  const CanvasMetrics& metrics);
};
