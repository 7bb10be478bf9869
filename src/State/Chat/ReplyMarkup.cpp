/*
 * Turns Markdown into a small set of HTML tags by letting Qt parse it and rebuilding the output
 * from the text fragments. `richText` parses each line alone and `htmlOf` writes its fragments, so
 * formatting that opens on one line and closes on another is not recognised.
 */
#include "State/Chat/ReplyMarkup.h"

#include <QTextBlock>
#include <QTextDocument>

namespace replyMarkup {

namespace {

/// Put before each line, so that the parser sees no heading, list or quotation in it.
const QString lineGuard = QStringLiteral("\u2060 ");

QString tagged(const QString& tag, const QString& html, const QString& attributes = {})
{
    return '<' + tag + attributes + '>' + html + "</" + tag + '>';
}

QString htmlOf(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    // The text is escaped before any tag goes around it; the other way round, the tags themselves
    // would show as text.
    QString html = fragment.text().remove(lineGuard).toHtmlEscaped();
    if (format.isImageFormat() || html.isEmpty())
        return {};
    if (format.fontFixedPitch() || format.hasProperty(QTextFormat::FontFamilies))
        html = tagged("code", html);
    if (format.fontItalic())
        html = tagged("i", html);
    if (format.fontWeight() >= QFont::Bold)
        html = tagged("b", html);
    // A link that is refused keeps its text and loses only the target.
    if (const QUrl url(format.anchorHref()); isSafeLink(url))
        html = tagged("a", html, " href=\"" + url.toString(QUrl::FullyEncoded).toHtmlEscaped() + '"');
    return html;
}

} // namespace

QString richText(const QString& markdown)
{
    QStringList lines;
    QTextDocument document;
    for (const QString& line : markdown.split('\n')) {
        document.setMarkdown(lineGuard + line, QTextDocument::MarkdownNoHTML);
        QString html;
        // Only the first block is read, which is enough because the guard keeps a line from
        // becoming anything but a paragraph.
        for (auto piece = document.begin().begin(); !piece.atEnd(); ++piece)
            html += htmlOf(piece.fragment());
        lines.append(line.trimmed().isEmpty() ? QString() : html);
    }
    return lines.join("<br>");
}

// `QUrl` gives the scheme in lower case, so HTTPS matches too. A relative link has no scheme and
// is refused.
bool isSafeLink(const QUrl& url)
{
    return url.isValid() && QStringList{"http", "https", "mailto"}.contains(url.scheme());
}

} // namespace replyMarkup
