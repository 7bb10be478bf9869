/*
 * Keeps a syntax highlighter on the text document of a QML editor, which formats the emoji of each
 * block as Qt highlights it, and readies their faces again when the font database changes.
 */
#include "Design/Lettering/EmojiLettering.h"

#include "Design/Lettering/EmojiRuns.h"

#include <QGuiApplication>
#include <QSyntaxHighlighter>
#include <QTextDocument>

namespace {

class EmojiHighlighter : public QSyntaxHighlighter {
public:
    explicit EmojiHighlighter(QTextDocument* document)
        : QSyntaxHighlighter(document)
    {
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { emojiRuns::renew(*this->document()); });
    }

private:
    void highlightBlock(const QString& text) override
    {
        for (const QTextLayout::FormatRange& run : emojiRuns::of(text, document()->defaultFont()))
            setFormat(run.start, run.length, run.format);
    }
};

} // namespace

void EmojiLettering::setDocument(QQuickTextDocument* document)
{
    if (document == m_document)
        return;
    // The highlighter is a child of the text document and may have died with it; the QPointer is
    // then null, and deleting null does nothing.
    delete m_highlighter;
    m_document = document;
    if (document)
        m_highlighter = new EmojiHighlighter(document->textDocument());
    emit documentChanged();
}
