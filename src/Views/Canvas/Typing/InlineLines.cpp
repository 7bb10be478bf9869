#include "Views/Canvas/Typing/InlineLines.h"

#include "Design/Lettering/EmojiRuns.h"
#include "Design/Lettering/FormatRuns.h"
#include "Support/Markup.h"
#include "Views/Canvas/Typing/InlineMarkup.h"
#include "Views/Canvas/Typing/InlineTextLook.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <functional>
#include <limits>

namespace {

/// A page line may come out a little wider in Qt's measures, which must not break it again: the lines are laid out in
/// a wider column and moved back by the part of the extra width that their alignment gave them.
constexpr double widening = 1.5;

constexpr double hiddenOpacity = 0.7;
/// Of the plate behind the hidden lines.
constexpr double plateOpacity = 0.75;

/// Gives every run of characters from `from` on the foreground that `colorOf` picks for its format. The runs are
/// collected first, because a change of format may join or split them.
void recolour(QTextDocument& document, int from, const std::function<QColor(const QTextCharFormat&)>& colorOf)
{
    QList<std::pair<QTextCursor, QColor>> runs;
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            const int end = fragment.position() + fragment.length();
            if (end <= from)
                continue;
            QTextCursor run(&document);
            run.setPosition(std::max(fragment.position(), from));
            run.setPosition(end, QTextCursor::KeepAnchor);
            runs.append({run, colorOf(fragment.charFormat())});
        }
    }
    for (auto& [run, color] : runs) {
        QTextCharFormat format;
        format.setForeground(color);
        run.mergeCharFormat(format);
    }
}

bool isBreak(QChar character)
{
    return character == QChar::ParagraphSeparator || character == QChar::LineSeparator || character == u'\n';
}

} // namespace

InlineLines::Breaks InlineLines::breaksOf(const QString& typed, const QList<CanvasRects::TitleLine>& lines)
{
    // The page's characters, blanks left out, each with the line it stands on.
    QString drawn;
    QList<int> lineOf;
    for (int line = 0; line < lines.size(); ++line) {
        for (const QChar character : lines[line].text) {
            if (!character.isSpace()) {
                drawn += character;
                lineOf.append(line);
            }
        }
    }

    // An asterisk that opens a highlighted run goes to the line of the word that it opens.
    QList<qsizetype> openers;
    for (const auto& [open, close] : markup::pairs(typed))
        openers.append(open);

    Breaks breaks;
    int line = 0;
    bool isAfterBreak = false;
    std::optional<int> openedAt;
    for (int at = 0, next = 0; at < typed.size() && next < drawn.size();) {
        const QChar character = typed[at];
        if (character.isSpace()) {
            isAfterBreak = isAfterBreak || isBreak(character);
            openedAt.reset();
            ++at;
        } else if (character == drawn[next]) {
            if (lineOf[next] != line) {
                line = lineOf[next];
                const int start = openedAt.value_or(at);
                // A line that the text itself begins needs no break of ours.
                if (!isAfterBreak)
                    breaks.starts.append(start);
                if (lines[line].isHidden && !breaks.hiddenFrom)
                    breaks.hiddenFrom = start;
            }
            isAfterBreak = false;
            openedAt.reset();
            ++at;
            ++next;
        } else if (drawn[next] == u'*' || (next + 1 < drawn.size() && drawn[next + 1] == character)) {
            // The page shows a character that the text has not, or no longer.
            ++next;
        } else {
            // A mark-up asterisk, or a character that the page has yet to show.
            if (!openers.contains(at))
                openedAt.reset();
            else if (!openedAt)
                openedAt = at;
            ++at;
        }
    }
    return breaks;
}

void InlineLines::rebuild(const QTextDocument& typed, const InlineTextLook& look,
                          const QList<CanvasRects::TitleLine>& lines)
{
    m_document.setUndoRedoEnabled(false);
    m_document.setDefaultFont(typed.defaultFont());
    QTextOption option = typed.defaultTextOption();
    option.setWrapMode(lines.isEmpty() ? option.wrapMode() : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_document.setDefaultTextOption(option);
    m_document.setDocumentMargin(typed.documentMargin());
    const double width = typed.textWidth();
    m_document.setTextWidth(lines.isEmpty() ? width : width * widening);

    QTextCursor all(&m_document);
    all.select(QTextCursor::Document);
    all.insertFragment(QTextDocumentFragment(&typed));
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        QTextCursor(block).setBlockFormat(typed.firstBlock().blockFormat());
    emojiRuns::apply(m_document);
    formatRuns::merge(m_document, [&](const QString& text) { return look.hanRuns(text); });

    // The styler colours the typed document without changing its text; here the colours are the text's own.
    recolour(m_document, 0, [&](const QTextCharFormat& format) {
        return inlineMarkup::isHighlighted(format) ? look.accent : look.color;
    });
    const Breaks breaks = breaksOf(typed.toRawText(), lines);
    if (breaks.hiddenFrom) {
        recolour(m_document, *breaks.hiddenFrom, [](const QTextCharFormat& format) {
            QColor faded = format.foreground().color();
            faded.setAlphaF(faded.alphaF() * hiddenOpacity);
            return faded;
        });
    }

    // What the page hides is laid out in the column by itself: the page's own breaks there come from a balance of two
    // lines that is cut short, and would begin it with a lone word.
    QList<int> starts;
    for (const int start : breaks.starts) {
        if (!breaks.hiddenFrom || start <= *breaks.hiddenFrom)
            starts.append(start);
    }
    m_added.clear();
    m_composition = {};
    for (qsizetype index = starts.size() - 1; index >= 0; --index) {
        QTextCursor at(&m_document);
        at.setPosition(starts[index]);
        at.insertText(QString(starts[index] == breaks.hiddenFrom ? QChar::ParagraphSeparator : QChar::LineSeparator));
    }
    for (qsizetype index = 0; index < starts.size(); ++index)
        m_added.append(starts[index] + static_cast<int>(index));

    addComposition(typed);
    m_hiddenFrom = breaks.hiddenFrom ? std::optional(shownPosition(*breaks.hiddenFrom)) : std::nullopt;

    const Qt::Alignment align = QStyle::visualAlignment(look.direction, look.align);
    const double extra = m_document.textWidth() - width;
    m_offset = align & Qt::AlignHCenter ? -extra / 2 : align & Qt::AlignRight ? -extra : 0;
    if (m_hiddenFrom) {
        // In the column's own width, where the offset moves it.
        QTextBlockFormat column;
        column.setLeftMargin(-m_offset);
        column.setRightMargin(extra + m_offset);
        const QTextBlock first = m_document.findBlock(*m_hiddenFrom);
        for (QTextBlock block = first; block.isValid() && first.position() == *m_hiddenFrom; block = block.next())
            QTextCursor(block).mergeBlockFormat(column);
    }
    m_document.size(); // Lays it out.
}

void InlineLines::addComposition(const QTextDocument& typed)
{
    m_composition = {};
    for (QTextBlock block = typed.begin(); block.isValid(); block = block.next()) {
        const QString composed = block.layout()->preeditAreaText();
        if (composed.isEmpty())
            continue;
        QTextCursor at(&m_document);
        at.setPosition(shownPosition(block.position() + block.layout()->preeditAreaPosition()));
        QTextCharFormat underlined = at.charFormat();
        underlined.setFontUnderline(true);
        m_composition.at = at.position();
        at.insertText(composed, underlined);
        m_composition.length = static_cast<int>(composed.size());
        return;
    }
}

void InlineLines::draw(QPainter& painter, const QColor& color, const QColor& selectionColor, int selectionStart,
                       int selectionEnd) const
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color);
    QAbstractTextDocumentLayout::Selection selection{QTextCursor(&m_document), {}};
    selection.cursor.setPosition(shownPosition(selectionStart));
    selection.cursor.setPosition(shownPosition(selectionEnd), QTextCursor::KeepAnchor);
    selection.format.setBackground(selectionColor);
    if (selection.cursor.hasSelection())
        context.selections.append(selection);

    painter.save();
    painter.translate(m_offset, 0);
    drawPlate(painter, color);
    m_document.documentLayout()->draw(&painter, context);
    painter.restore();
}

void InlineLines::drawPlate(QPainter& painter, const QColor& color) const
{
    if (!m_hiddenFrom)
        return;
    // One plate around them all.
    QRectF plate;
    for (const auto& [block, line] : allLines()) {
        if (block.position() < *m_hiddenFrom || line.textLength() == 0)
            continue;
        const QPointF at = block.layout()->position();
        const double start = line.cursorToX(line.textStart());
        const double end = line.cursorToX(line.textStart() + line.textLength());
        plate |= QRectF(at.x() + std::min(start, end), at.y() + line.y(), std::abs(end - start), line.height());
    }
    if (plate.isEmpty())
        return;
    // The text's opposite, so that the faded lines read as well over a white card of the phone as over the page.
    const auto linear
        = [](double share) { return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4); };
    const double luminance
        = 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    // Where black and white stand out from a colour equally.
    constexpr double middle = 0.179;
    QColor fill = luminance > middle ? QColor(Qt::black) : QColor(Qt::white);
    fill.setAlphaF(plateOpacity);
    const double em = m_document.defaultFont().pixelSize();
    QPainterPath rounded;
    rounded.addRoundedRect(plate.adjusted(-em / 5, 0, em / 5, 0), em / 4, em / 4);
    painter.fillPath(rounded, fill);
}

int InlineLines::lineCount() const
{
    int count = 0;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        count += std::max(block.layout()->lineCount(), 1);
    return count;
}

int InlineLines::shownLineCount() const
{
    if (!m_hiddenFrom)
        return lineCount();
    int count = 0;
    for (QTextBlock block = m_document.begin(); block.isValid() && block.position() < *m_hiddenFrom;
         block = block.next()) {
        const QTextLayout* layout = block.layout();
        count += layout->lineCount() == 0 ? 1 : 0;
        for (int index = 0; index < layout->lineCount(); ++index)
            count += block.position() + layout->lineAt(index).textStart() < *m_hiddenFrom ? 1 : 0;
    }
    return count;
}

int InlineLines::shownPosition(Place place) const
{
    int position = place.position;
    for (const int added : m_added) {
        if (added <= position)
            ++position;
    }
    // At the end of a line that the page broke, the caret stands before the break that was added.
    if (place.isAtLineEnd && m_added.contains(position - 1))
        --position;
    // The caret stands at the end of what is being composed.
    if (m_composition.length > 0 && position >= m_composition.at)
        position += m_composition.length;
    return position;
}

int InlineLines::typedPosition(int shownPosition) const
{
    int position = shownPosition;
    if (m_composition.length > 0 && position > m_composition.at)
        position = std::max(m_composition.at, position - m_composition.length);
    const auto before = std::ranges::count_if(m_added, [&](int added) { return added < position; });
    return position - static_cast<int>(before);
}

InlineLines::Place InlineLines::placeOf(int shownPosition, const QTextLine& line, const QTextBlock& block) const
{
    // Before a break that was added, or where the next line of the paragraph begins, the position is also that of
    // the next line's start.
    const int next = block.position() + line.textStart() + line.textLength();
    const bool isAtLineEnd = m_added.contains(shownPosition)
        || (shownPosition == next && line.lineNumber() + 1 < block.layout()->lineCount());
    return {typedPosition(shownPosition), isAtLineEnd};
}

int InlineLines::lineEnd(const QTextLine& line, const QTextBlock& block) const
{
    const int start = block.position() + line.textStart();
    int end = start + line.textLength();
    // A paragraph that was added after the shown lines begins with what the page hides.
    const bool endsBlock = line.lineNumber() + 1 >= block.layout()->lineCount();
    if (endsBlock && !m_added.contains(end - 1) && !m_added.contains(end))
        return end;
    // A line that breaks ends before the added break, and before the blank or the break typed where it breaks.
    if (m_added.contains(end - 1))
        --end;
    if (end > start && m_document.characterAt(end - 1).isSpace())
        --end;
    return end;
}

namespace {

/// The line that a shown position is on, or the one that ends there when the place says so.
std::pair<QTextBlock, QTextLine> lineOf(const QTextDocument& document, int position, bool isAtLineEnd)
{
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid() || block.layout()->lineCount() == 0)
        return {block, {}};
    const QTextLayout* layout = block.layout();
    QTextLine line = layout->lineForTextPosition(position - block.position());
    if (line.isValid() && isAtLineEnd && line.lineNumber() > 0 && block.position() + line.textStart() == position)
        line = layout->lineAt(line.lineNumber() - 1);
    return {block, line};
}

} // namespace

QRectF InlineLines::cursorRect(Place place) const
{
    const int position = shownPosition(place);
    const auto [block, line] = lineOf(m_document, position, place.isAtLineEnd);
    if (!line.isValid())
        return {};
    const QPointF origin = block.layout()->position();
    const double x = line.cursorToX(position - block.position());
    return {origin.x() + x + m_offset, origin.y() + line.y(), 0, line.height()};
}

InlineLines::Place InlineLines::placeAt(QPointF point) const
{
    // The line is found by the point's height, so that a point past the end of a line stays on it.
    const QList<std::pair<QTextBlock, QTextLine>> lines = allLines();
    if (lines.isEmpty())
        return {};
    auto found = lines.begin();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->first.layout()->position().y() + line->second.y() <= point.y())
            found = line;
    }
    return placeOn(found->second, found->first, point.x());
}

InlineLines::Place InlineLines::placeOn(const QTextLine& line, const QTextBlock& block, double x) const
{
    // The caret place of the line that is drawn nearest. Qt's `xToCursor` misses by a character on a line that a
    // margin moves across, as those that the page hides are.
    const QTextLayout* layout = block.layout();
    const double across = x - m_offset - layout->position().x();
    const int end = lineEnd(line, block) - block.position();
    int nearest = line.textStart();
    double distance = std::numeric_limits<double>::infinity();
    for (int at = line.textStart(); at <= end; ++at) {
        if (!layout->isValidCursorPosition(at) || emojiRuns::parts(block.text(), at))
            continue;
        if (const double away = std::abs(line.cursorToX(at) - across); away < distance) {
            nearest = at;
            distance = away;
        }
    }
    return placeOf(block.position() + nearest, line, block);
}

QList<std::pair<QTextBlock, QTextLine>> InlineLines::allLines() const
{
    QList<std::pair<QTextBlock, QTextLine>> lines;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        for (int index = 0; index < block.layout()->lineCount(); ++index)
            lines.append({block, block.layout()->lineAt(index)});
    }
    return lines;
}

InlineLines::Place InlineLines::placeByLines(Place from, int count, double x) const
{
    const QList<std::pair<QTextBlock, QTextLine>> lines = allLines();
    const auto [block, line] = lineOf(m_document, shownPosition(from), from.isAtLineEnd);
    const auto current = std::ranges::find_if(
        lines, [&](const auto& each) { return each.first == block && each.second.lineNumber() == line.lineNumber(); });
    if (current == lines.end())
        return from;
    const qsizetype target = (current - lines.begin()) + count;
    if (target < 0)
        return {};
    if (target >= lines.size())
        return {typedPosition(m_document.characterCount() - 1)};
    return placeOn(lines[target].second, lines[target].first, x);
}

InlineLines::Place InlineLines::lineEdge(Place place, bool isEnd) const
{
    const auto [block, line] = lineOf(m_document, shownPosition(place), place.isAtLineEnd);
    if (!line.isValid())
        return place;
    if (!isEnd)
        return {typedPosition(block.position() + line.textStart())};
    return placeOf(lineEnd(line, block), line, block);
}
