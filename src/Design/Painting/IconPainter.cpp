/*
 * Looks up a name in a table of SVG sources, adapts the source as text and renders it in black, so
 * that only its coverage counts. The colour is laid over the finished shape last. A symbol's fill
 * mode decides whether its shapes stay lines, are filled, or have their details cut out.
 */
#include "Design/Painting/IconPainter.h"

#include "Support/Files.h"

#include <QPainter>
#include <QQmlInfo>
#include <QSvgRenderer>

namespace {

struct Symbol {
    QString svg;
    QString fill;
};

// Read from the resources once, at the first use. A line holds a name, an icon file and perhaps a
// fill mode; without the third column the mode is empty and the icon is drawn as it is.
const QHash<QString, Symbol>& symbols()
{
    static const auto table = [] {
        QHash<QString, Symbol> result;
        for (const QString& line : files::resourceText(":/Design/Painting/resources/symbols.txt").split(u'\n')) {
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            if (columns.size() >= 2 && !line.startsWith(u'#'))
                result[columns[0]] = {files::resourceText(":/Design/icons/" + columns[1] + ".svg"), columns.value(2)};
        }
        return result;
    }();
    return table;
}

QString withClosedShapesFilled(QString svg)
{
    // The lookahead takes a path only if its `d` comes first and holds a z, so open strokes stay
    // unfilled.
    static const QRegularExpression closedShape(R"(<(circle|rect|path(?= d="[^"]*[zZ]")))");
    return svg.replace(closedShape, R"(<\1 fill="currentColor")");
}

const QRegularExpression firstShape(R"(<(circle|rect|path)\b[^>]*/>)");

void draw(QPainter* painter, QString svg, const QRectF& bounds, double weight)
{
    svg.replace("currentColor", "black").replace(R"(stroke-width="2")", QString(R"(stroke-width="%1")").arg(weight));
    QSvgRenderer(svg.toUtf8()).render(painter, bounds);
}

} // namespace

IconPainter::IconPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    for (const auto changed : {&IconPainter::nameChanged, &IconPainter::colorChanged, &IconPainter::weightChanged,
                               &IconPainter::turnChanged})
        connect(this, changed, this, [this] { update(); });
    connect(this, &IconPainter::nameChanged, this, [this] {
        if (!m_name.isEmpty() && !symbols().contains(m_name))
            qmlWarning(this) << "Unknown symbol " << m_name;
    });
}

void IconPainter::paint(QPainter* painter)
{
    const auto symbol = symbols().constFind(m_name);
    if (symbol == symbols().cend())
        return;

    const double side = std::min(width(), height());
    // Centred on the origin, so that the turn goes around the item's middle: an item of 30 by 20
    // gives a square from -10 to 10.
    const QRectF bounds(-side / 2, -side / 2, side, side);
    painter->save();
    painter->translate(boundingRect().center());
    painter->rotate(m_turn);
    QString svg = symbol->svg;
    if (symbol->fill == "cutout") {
        draw(painter, QString(svg).replace(R"(fill="none")", R"(fill="currentColor")"), bounds, m_weight);
        const QRegularExpressionMatch outline = firstShape.match(svg);
        painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
        draw(painter, svg.remove(outline.capturedStart(), outline.capturedLength()), bounds, m_weight + 0.5);
    } else {
        draw(painter, symbol->fill == "solid" ? withClosedShapesFilled(svg) : svg, bounds, m_weight);
    }
    painter->restore();

    // Tinting the finished shape keeps a translucent colour even where lines cross.
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(boundingRect().adjusted(-1, -1, 1, 1), m_color);
}
