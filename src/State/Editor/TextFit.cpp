#include "State/Editor/TextFit.h"

#include "Net/APIClient.h"
#include "State/Editor/BalancedLines.h"
#include "State/Editor/EditorModel.h"
#include "State/Editor/LayerRepairs.h"
#include "Support/Async.h"
#include "Support/Text.h"

namespace TextFit {

namespace {

constexpr double titleSizeStep = 4;
// The title shrinks this far before it is broken into more lines, and then this far.
constexpr double comfortableTitleSize = 48;
constexpr double smallestTitleSize = 40;

/// One pass of repairs over one page. Each repair is a change of the newest documents, made through the editor, so
/// that it builds on every edit made meanwhile, and the editor's next save keeps it.
class Fitting {
public:
    Fitting(APIClient& client, EditorModel& documents, PageTarget target, const std::optional<TitleClaim>& claim)
        : m_client(client)
        , m_documents(documents)
        , m_target(std::move(target))
    {
        if (claim) {
            m_before = claim->before;
            m_written = claim->written;
            m_isTitleTaken = claim->yielded;
        }
    }

    QCoro::Task<QStringList> run()
    {
        if (co_await measureAgain() && !m_report.issues.isEmpty()) {
            co_await keepLayersOnCanvas();
            co_await fitTitle();
            co_await fixColors();
            co_await clearTitleOfLayers();
        }
        // A size set while the other repairs were made, or while the title needed none, stands as well.
        if (co_await yieldToOtherTitleSize())
            m_changes.removeIf([](const QString& change) { return change.startsWith("Title size"); });
        co_return m_changes;
    }

    TitleClaim claim() const
    {
        return {.before = m_before.value_or(TitleSizes{}),
                .written = m_written.value_or(TitleSizes{}),
                .yielded = m_isTitleTaken};
    }

private:
    QCoro::Task<> keepLayersOnCanvas()
    {
        co_await changeStyles([this](StylesDocument& styles) {
            QList<KesmoLayer> layers = layersOf(styles);
            m_lines = keepOnCanvas(layers, m_report, compositeSize(m_target.os));
            return !m_lines.isEmpty() && setLayers(styles, layers);
        });
    }

    /// Whether someone else has set a size since this pass, or its caller's earlier ones, last wrote one.
    QCoro::Task<bool> yieldToOtherTitleSize()
    {
        if (!m_written || m_isTitleTaken)
            co_return false;
        co_await changeStyles(
            [this](StylesDocument& styles) { return isTitleSizeTaken(styles) && yieldTitleSize(styles); });
        co_return m_isTitleTaken;
    }

    QCoro::Task<> fitTitle()
    {
        if (!m_report.titleDoesNotFit() || !m_report.title || co_await yieldToOtherTitleSize() || m_isTitleTaken)
            co_return;
        const double start = m_titleSize = m_startSize = m_report.title->fontSize;
        co_await shrinkTitle(comfortableTitleSize);
        co_await breakTitle();
        co_await shrinkTitle(smallestTitleSize);
        // A size set after this pass last wrote one stands as well.
        co_await yieldToOtherTitleSize();
        if (m_titleSize < start) {
            m_changes.append("Title size " + text::fromNumber(std::trunc(start)) + " → "
                             + text::fromNumber(std::trunc(m_titleSize)) + "px in " + m_target.locale + " so it fits");
        }
    }

    QCoro::Task<> shrinkTitle(double floor)
    {
        for (double size = m_titleSize; m_report.titleDoesNotFit() && size > floor && !m_isTitleTaken;) {
            size = std::max(size - titleSizeStep, floor);
            const bool isStored
                = co_await changeStyles([this, size](StylesDocument& styles) { return writeTitleSize(styles, size); });
            if (isStored && !m_isTitleTaken)
                m_titleSize = size;
            if (m_isTitleTaken || !co_await measureAgain())
                break;
        }
    }

    /// Gives the language the size, unless someone else has set one since.
    bool writeTitleSize(StylesDocument& styles, double size)
    {
        if (isTitleSizeTaken(styles))
            return yieldTitleSize(styles);
        const TitleSizes now = titleSizesIn(styles);
        m_before = m_before.value_or(now);
        styles[localeKey()].titleSize = size;
        m_written = TitleSizes{now.page, size};
        return true;
    }

    /// Someone else has set the title's size, at either scope, since this pass measured or wrote it.
    bool isTitleSizeTaken(const StylesDocument& styles) const
    {
        return m_written ? titleSizesIn(styles) != *m_written : !showsMeasuredSize(styles);
    }

    /// Their size stands. One that this pass gave the language would hide a size for every language, so it goes. Gives
    /// whether that changed the styles.
    bool yieldTitleSize(StylesDocument& styles)
    {
        m_isTitleTaken = true;
        m_titleSize = m_startSize;
        if (!m_written || titleSizesIn(styles).language != m_written->language)
            return false;
        styles[localeKey()].titleSize = m_before->language;
        return true;
    }

    TitleSizes titleSizesIn(const StylesDocument& styles) const
    {
        return {styles.value(m_target.page).titleSize, styles.value(localeKey()).titleSize};
    }

    bool showsMeasuredSize(const StylesDocument& styles) const
    {
        const double shown = ResolvedStyle::resolve(styles, m_target.page, m_target.locale).titleSize;
        // The page draws the size rounded to hundredths of a pixel.
        return std::abs(shown - m_report.title->fontSize) < 0.01;
    }

    QCoro::Task<> breakTitle()
    {
        if (!m_report.titleDoesNotFit() || m_isTitleTaken)
            co_return;
        // As first read, and as this pass wrote it last.
        std::optional<QString> title;
        std::optional<QString> written;
        QString applied;
        for (int count = 3; count <= 4 && m_report.titleDoesNotFit(); ++count) {
            const auto change = [&, count](TextsDocument& texts) {
                if (!texts.value(m_target.page).contains(m_target.locale))
                    return false;
                std::optional<QString>& stored = texts[m_target.page][m_target.locale].title;
                if (!title && !stored.value_or("").isEmpty())
                    title = stored;
                if (!title)
                    return false;
                // Someone typed the title since: theirs stands.
                if (written && stored != written) {
                    m_isTitleTaken = true;
                    return false;
                }
                stored = written = balancedLines(*title, count);
                return true;
            };
            const bool isStored = (co_await attempt(m_documents.changeTexts(m_target.set, change))).value_or(false);
            if (!title || m_isTitleTaken)
                break;
            if (co_await measureAgain() && isStored)
                applied = *written;
        }
        if (title && !applied.isEmpty() && applied != *title) {
            const qsizetype count = applied.split('\n', Qt::SkipEmptyParts).size();
            m_changes.append("Broke the " + m_target.locale + " title into " + QString::number(count) + " lines");
        }
    }

    QCoro::Task<> fixColors()
    {
        if (!co_await measureAgain() || !m_report.colorFixes || m_report.colorFixes->isEmpty())
            co_return;
        co_await changeStyles([this](StylesDocument& styles) {
            QList<KesmoLayer> layers = layersOf(styles);
            for (const Report::ColorFix& fix : *m_report.colorFixes) {
                if (fix.target != "title") {
                    m_lines += recolor(layers, fix);
                    continue;
                }
                styles[m_target.page].titleColor = fix.color;
                if (styles.contains(localeKey()))
                    styles[localeKey()].titleColor.reset();
                m_lines.append("Title colour → " + fix.color + " so it reads on the background");
            }
            return setLayers(styles, layers);
        });
    }

    QCoro::Task<> clearTitleOfLayers()
    {
        if (!co_await measureAgain() || !m_report.title)
            co_return;
        const std::optional<QRectF> title = rectangle(m_report.title->box);
        const auto isOverlap = [](const QString& issue) { return issue.endsWith("overlaps the title."); };
        if (!title || std::ranges::none_of(m_report.issues, isOverlap))
            co_return;
        co_await changeStyles([this, title = *title](StylesDocument& styles) {
            QList<KesmoLayer> layers = layersOf(styles);
            m_lines = moveBelowTitle(layers, m_report, title, compositeSize(m_target.os));
            return !m_lines.isEmpty() && setLayers(styles, layers);
        });
    }

    /// After a failure the last report stays.
    QCoro::Task<bool> measureAgain()
    {
        const std::optional<Report> report = co_await measure(m_client, m_target);
        m_report = report.value_or(m_report);
        co_return report.has_value();
    }

    /// A repair that could not be stored is not reported, though the editor keeps it for its next save.
    QCoro::Task<bool> changeStyles(std::function<bool(StylesDocument&)> change)
    {
        m_lines.clear();
        const bool isStored
            = (co_await attempt(m_documents.changeStyles(m_target.set, std::move(change)))).value_or(false);
        if (isStored)
            m_changes += m_lines;
        co_return isStored;
    }

    QString localeKey() const { return localeStyleKey(m_target.page, m_target.locale); }

    QList<KesmoLayer> layersOf(const StylesDocument& styles) const
    {
        return KesmoLayer::list(styles.value(layersStyleKey(styles, m_target.page, m_target.locale)));
    }

    bool setLayers(StylesDocument& styles, const QList<KesmoLayer>& layers) const
    {
        styles[layersStyleKey(styles, m_target.page, m_target.locale)].layers = KesmoLayer::json(layers);
        return true;
    }

    APIClient& m_client;
    EditorModel& m_documents;
    const PageTarget m_target;
    Report m_report;
    /// The size that the title had when this pass measured it first, and the one that it leaves.
    double m_startSize = 0;
    double m_titleSize = 0;
    /// As they were before this pass first wrote a size, and as it wrote them last.
    std::optional<TitleSizes> m_before;
    std::optional<TitleSizes> m_written;
    /// Someone else changed the title's size meanwhile, so the pass leaves it alone.
    bool m_isTitleTaken = false;
    /// What the repair being stored would report.
    QStringList m_lines;
    QStringList m_changes;
};

} // namespace

QCoro::Task<std::optional<Report>> measure(APIClient& client, PageTarget target)
{
    return attempt(client.textFit(target.set, target.page, target.os, target.theme, target.locale));
}

TitleClaim claimTitleSizes(const StylesDocument& styles, const QString& page, const QString& locale)
{
    const TitleSizes sizes{styles.value(page).titleSize, styles.value(localeStyleKey(page, locale)).titleSize};
    return {.before = sizes, .written = sizes};
}

QCoro::Task<Result> autoFit(APIClient& client, EditorModel& documents, PageTarget target,
                            std::optional<TitleClaim> claim)
{
    Fitting fitting(client, documents, target, claim);
    const QStringList changes = co_await fitting.run();
    co_return Result{changes, co_await measure(client, target), fitting.claim()};
}

} // namespace TextFit
