#include "State/Editor/TitleNotice.h"

#include "Support/Text.h"

namespace TextFit {

namespace {

/// A title shows as many lines as it is broken into by hand, up to this many, and two of one that is not.
constexpr int mostShownLines = 4;

/// The places where a person could break the title into lines: its words, and those that a script without blanks
/// runs together. Emoji are no words: a run of them is no title to break by hand.
qsizetype wordCount(const std::optional<QString>& text)
{
    if (!text)
        return 0;
    const QList<text::WordSegment> segments = text::wordSegments(*text);
    return std::ranges::count_if(segments, &text::WordSegment::isWordLike);
}

QString cutOffSentence(const Report::Title& title)
{
    const QString cut = QStringLiteral("The title is cut off with “…”");
    if (title.lines <= title.maxLines)
        return cut + ".";
    return cut
        + QString(": at size %1 it needs %2 lines, and the page shows %3.")
              .arg(std::lround(title.fontSize))
              .arg(title.lines)
              .arg(title.maxLines);
}

/// Breaking by hand helps a title that runs on into more lines than the page shows, as long as it has the words to
/// break between and needs no more lines than a page shows of one that is broken.
bool canBeBrokenByHand(const Report::Title& title)
{
    return title.lines > title.maxLines && title.lines <= mostShownLines && wordCount(title.text) >= title.lines;
}

} // namespace

QString titleNotice(const Report& report)
{
    const bool isCut = report.title && report.title->truncated;
    const std::optional<QString> word = report.brokenTitleWord();
    QStringList sentences;
    if (isCut)
        sentences.append(cutOffSentence(*report.title));
    if (word)
        sentences.append(text::quoted(*word) + " is too long for a line of the title, so it breaks in the middle.");

    if (isCut && !word && canBeBrokenByHand(*report.title))
        sentences.append(QString("Shorten it, lower its Size, or break it into %1 lines with Return: the page shows "
                                 "every line that you break a title into, up to %2.")
                             .arg(report.title->lines)
                             .arg(mostShownLines));
    else if (isCut && word)
        sentences.append("Shorten the title or lower its Size.");
    else if (word)
        sentences.append("Shorten it or lower the title’s Size.");
    else if (isCut)
        sentences.append("Shorten it or lower its Size.");
    return sentences.join(u' ');
}

} // namespace TextFit
