#include "Views/Canvas/Typing/InlineMarkup.h"

#include "Support/Markup.h"

#include <QTextBlock>
#include <QTextDocument>

namespace inlineMarkup {

namespace {

constexpr int highlightProperty = QTextFormat::UserProperty;
const QString marker = QStringLiteral("*");

QTextCharFormat formatWith(bool isHighlighted)
{
    QTextCharFormat format;
    format.setProperty(highlightProperty, isHighlighted);
    return format;
}

QString serialize(const QTextBlock& block)
{
    QString markup;
    bool isOpen = false;
    for (auto part = block.begin(); !part.atEnd(); ++part) {
        const bool isMarked = isHighlighted(part.fragment().charFormat());
        for (const QChar character : part.fragment().text()) {
            // Shift+Return breaks the line without starting a block.
            const bool isBreak = character == QChar::LineSeparator;
            if (std::exchange(isOpen, isMarked && !isBreak) != (isMarked && !isBreak))
                markup += marker;
            markup += isBreak ? QChar(u'\n') : character;
        }
    }
    return isOpen ? markup + marker : markup;
}

QString written(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.append(serialize(block));
    return lines.join(u'\n');
}

bool isAllHighlighted(const QTextCursor& selection)
{
    QTextCursor walker(selection.document());
    for (int position = selection.selectionStart() + 1; position <= selection.selectionEnd(); ++position) {
        // A cursor has the format of the character before it. The break before a line does not count.
        walker.setPosition(position);
        if (!walker.atBlockStart() && !isHighlighted(walker.charFormat()))
            return false;
    }
    return true;
}

} // namespace

void read(QTextDocument& document, const QString& text)
{
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    for (const markup::Run& run : markup::runs(text))
        cursor.insertText(run.text, formatWith(run.isHighlighted));
}

QString serialize(const QTextDocument& document)
{
    // Asterisks typed as text pair up with the markers when the mark-up is read again, and a pair with nothing
    // between them would show as two asterisks on the page: so the mark-up is written as it will be read.
    QTextDocument reading;
    read(reading, written(document));
    return written(reading);
}

bool isHighlighted(const QTextCharFormat& format)
{
    return format.boolProperty(highlightProperty);
}

void toggleHighlight(QTextCursor selection)
{
    if (selection.hasSelection())
        selection.mergeCharFormat(formatWith(!isAllHighlighted(selection)));
}

} // namespace inlineMarkup
