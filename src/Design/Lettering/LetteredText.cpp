#include "Design/Lettering/LetteredText.h"

#include "Design/Lettering/EmojiRuns.h"
#include "Design/Tokens/Typo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace {

const QString ellipsis = QStringLiteral("…");

struct Laid {
    std::unique_ptr<QTextLayout> layout;
    double width = 0;
};

/// In a face of the text's script first, where `font` has none: a person's name can be in any script.
Laid laidOut(const QString& text, const QFont& font)
{
    Laid laid{std::make_unique<QTextLayout>(text, Typo::forText(font, text))};
    laid.layout->setFormats(emojiRuns::of(text, font));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // Placed by `paint`, whichever the direction.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    laid.layout->setTextOption(option);
    laid.layout->beginLayout();
    QTextLine line = laid.layout->createLine();
    laid.layout->endLayout();
    laid.width = line.isValid() ? line.naturalTextWidth() : 0;
    return laid;
}

/// Where a character that people see as one begins or ends: not within a keycap, where Qt's rules for Devanagari
/// and Thai would end one.
QList<qsizetype> boundaries(const QString& text)
{
    QList<qsizetype> found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) {
        if (!emojiRuns::parts(text, at))
            found.append(at);
    }
    return found;
}

} // namespace

QString LetteredText::fitted(const QString& text, const QFont& font, double width)
{
    if (laidOut(text, font).width <= width + 0.5)
        return text;
    // The longest beginning, in whole characters, that leaves room for the "…".
    const QList<qsizetype> ends = boundaries(text);
    qsizetype fits = 0;
    qsizetype tooLong = ends.size() - 1;
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        const QString shortened = text.left(ends[middle]).trimmed() + ellipsis;
        (laidOut(shortened, font).width <= width ? fits : tooLong) = middle;
    }
    return text.left(ends[fits]).trimmed() + ellipsis;
}

LetteredText::LetteredText(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &LetteredText::lookChanged, this, &LetteredText::relayOut);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
}

void LetteredText::relayOut()
{
    m_naturalWidth = laidOut(m_text, m_font).width;
    setImplicitSize(std::ceil(m_naturalWidth), std::ceil(QFontMetricsF(m_font).height()));
    update();
}

bool LetteredText::truncated() const
{
    return m_naturalWidth > width() + 0.5;
}

void LetteredText::paint(QPainter* painter)
{
    const Laid laid = laidOut(fitted(m_text, m_font, width()), m_font);
    const bool isRightToLeft = m_text.isRightToLeft();
    const double x = isRightToLeft ? width() - laid.width : 0;
    const double y = (height() - QFontMetricsF(m_font).height()) / 2;
    painter->setPen(m_color);
    painter->setClipRect(boundingRect());
    laid.layout->draw(painter, {x, y});
}
