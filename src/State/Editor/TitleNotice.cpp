#include "State/Editor/TitleNotice.h"

namespace TextFit {

namespace {

/// A title shows as many lines as it has of its own, up to this many.
constexpr int mostShownLines = 4;

} // namespace

QString cutOffSentence(const Report::Title& title)
{
    const QString cut = QStringLiteral("The title is cut off with “…”");
    if (title.lines <= title.maxLines)
        return cut + ". Shorten it or lower its Size.";
    const QString need = QString(": at size %1 it needs %2 lines, and the page shows %3. ")
                             .arg(std::lround(title.fontSize))
                             .arg(title.lines)
                             .arg(title.maxLines);
    if (title.lines > mostShownLines)
        return cut + need + "Shorten it or lower its Size.";
    return cut + need + QString("Shorten it, lower its Size, or break it into %1 lines with Return.").arg(title.lines);
}

QString brokenWordSentence(const QString& word)
{
    return "“" + word
        + "” is too long for a line of the title, so it breaks in the middle. Shorten it or lower the "
          "title’s Size.";
}

QString titleNotice(const Report& report)
{
    QStringList sentences;
    if (report.title && report.title->truncated)
        sentences.append(cutOffSentence(*report.title));
    if (const std::optional<QString> word = report.brokenTitleWord())
        sentences.append(brokenWordSentence(*word));
    return sentences.join(u' ');
}

} // namespace TextFit
