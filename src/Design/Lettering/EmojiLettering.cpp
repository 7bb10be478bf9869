#include "Design/Lettering/EmojiLettering.h"

#include "Design/Lettering/EmojiRuns.h"

#include <QSyntaxHighlighter>

namespace {

class EmojiHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

private:
    void highlightBlock(const QString& text) override
    {
        for (const QTextLayout::FormatRange& run : emojiRuns::of(text))
            setFormat(run.start, run.length, run.format);
    }
};

} // namespace

void EmojiLettering::setDocument(QQuickTextDocument* document)
{
    if (document == m_document)
        return;
    delete m_highlighter;
    m_document = document;
    if (document)
        m_highlighter = new EmojiHighlighter(document->textDocument());
    emit documentChanged();
}
