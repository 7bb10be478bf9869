/*
 * Pairs the pages with the languages, measures the pairs in small batches through the client, and
 * collects a notice for each title that its report shows as cut or broken.
 */
#include "State/Library/CutTitles.h"

#include "Net/APIClient.h"
#include "State/Editor/TitleNotice.h"
#include "Support/Async.h"

namespace {

/// Measurements in flight at once, which leaves renderer views to the pictures that the user waits for.
constexpr qsizetype batchSize = 2;

} // namespace

QCoro::Task<QList<CutTitle>> findCutTitles(APIClient& client, QString set, QList<SetPage> pages, QStringList locales,
                                           DeviceOS os, ThemeName theme, std::function<bool()> isWanted)
{
    // Page by page, and within a page language by language, which is the order the results keep: 3
    // pages in 2 languages make 6 subjects and so 3 batches.
    QList<CutTitle> subjects;
    for (const SetPage& page : pages)
        for (const QString& locale : locales)
            subjects.append({page.id, locale});

    QList<CutTitle> cuts;
    for (qsizetype first = 0; first < subjects.size() && isWanted(); first += batchSize) {
        const QList<CutTitle> batch = subjects.mid(first, batchSize);
        std::vector<QCoro::Task<std::optional<TextFit::Report>>> reports;
        for (const CutTitle& subject : batch)
            reports.push_back(attempt(client.textFit(set, subject.page, os, theme, subject.locale)));
        // The calls of a batch have already started above, so awaiting them in turn keeps the
        // order without making them run one after another.
        for (qsizetype index = 0; index < batch.size(); ++index) {
            const std::optional<TextFit::Report> report = co_await std::move(reports[index]);
            if (const QString notice = report ? TextFit::titleNotice(*report) : QString(); !notice.isEmpty())
                cuts.append({batch[index].page, batch[index].locale, notice, report->title && report->title->truncated,
                             report->brokenTitleWord()});
        }
    }
    co_return cuts;
}
