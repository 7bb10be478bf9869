#include "State/Editor/TextFit.h"

#include "Net/APIClient.h"
#include "State/Editor/BalancedLines.h"
#include "State/Editor/LayerRepairs.h"
#include "Support/Async.h"
#include "Support/Text.h"

namespace TextFit {

namespace {

constexpr double titleSizeStep = 4;
// The title shrinks this far before it is broken into more lines, and then this far.
constexpr double comfortableTitleSize = 48;
constexpr double smallestTitleSize = 40;

/// One pass of repairs over one page.
class Fitting {
public:
    Fitting(APIClient& client, PageTarget target)
        : m_client(client)
        , m_target(std::move(target))
    {
    }

    QCoro::Task<QStringList> run()
    {
        if (!co_await measureAgain() || m_report.issues.isEmpty() || !co_await fetchStyles())
            co_return {};
        co_await keepLayersOnCanvas();
        co_await fitTitle();
        co_await fixColors();
        co_await clearTitleOfLayers();
        co_return m_changes;
    }

private:
    QCoro::Task<> keepLayersOnCanvas()
    {
        QList<KesmoLayer> layers = storedLayers();
        const QStringList lines = keepOnCanvas(layers, m_report, compositeSize(m_target.os));
        if (!lines.isEmpty())
            co_await save(withLayers(layers), lines);
    }

    QCoro::Task<> fitTitle()
    {
        if (!m_report.titleDoesNotFit() || !m_report.title)
            co_return;
        const double start = m_report.title->fontSize;
        m_titleSize = start;
        co_await shrinkTitle(comfortableTitleSize);
        co_await breakTitle();
        co_await shrinkTitle(smallestTitleSize);
        if (m_titleSize < start) {
            m_changes.append("Title size " + text::fromNumber(std::trunc(start)) + " → "
                             + text::fromNumber(std::trunc(m_titleSize)) + "px in " + m_target.locale + " so it fits");
        }
    }

    QCoro::Task<> shrinkTitle(double floor)
    {
        for (double size = m_titleSize; m_report.titleDoesNotFit() && size > floor;) {
            size = std::max(size - titleSizeStep, floor);
            StylesDocument styles = m_styles;
            styles[localeKey()].titleSize = size;
            if (co_await save(styles))
                m_titleSize = size;
            if (!co_await measureAgain())
                break;
        }
    }

    QCoro::Task<> breakTitle()
    {
        if (!m_report.titleDoesNotFit())
            co_return;
        TextsDocument texts = (co_await attempt(m_client.texts(m_target.set))).value_or(TextsDocument());
        const QString title = texts.value(m_target.page).value(m_target.locale).title.value_or("");
        if (title.isEmpty())
            co_return;

        QString applied = title;
        for (int count = 3; count <= 4 && m_report.titleDoesNotFit(); ++count) {
            const QString lines = balancedLines(title, count);
            texts[m_target.page][m_target.locale].title = lines;
            const bool isSaved = co_await attempt(m_client.saveTexts(m_target.set, texts));
            if (co_await measureAgain() && isSaved)
                applied = lines;
        }
        if (applied != title) {
            const qsizetype count = applied.split('\n', Qt::SkipEmptyParts).size();
            m_changes.append("Broke the " + m_target.locale + " title into " + QString::number(count) + " lines");
        }
    }

    QCoro::Task<> fixColors()
    {
        if (!co_await measureAgain() || !m_report.colorFixes || m_report.colorFixes->isEmpty()
            || !co_await fetchStyles())
            co_return;
        QList<KesmoLayer> layers = storedLayers();
        QStringList lines;
        for (const Report::ColorFix& fix : *m_report.colorFixes) {
            if (fix.target != "title") {
                lines += recolor(layers, fix);
                continue;
            }
            m_styles[m_target.page].titleColor = fix.color;
            if (m_styles.contains(localeKey()))
                m_styles[localeKey()].titleColor.reset();
            lines.append("Title colour → " + fix.color + " so it reads on the background");
        }
        co_await save(withLayers(layers), lines);
    }

    QCoro::Task<> clearTitleOfLayers()
    {
        if (!co_await measureAgain() || !m_report.title)
            co_return;
        const std::optional<QRectF> title = rectangle(m_report.title->box);
        const auto isOverlap = [](const QString& issue) { return issue.endsWith("overlaps the title."); };
        if (!title || std::ranges::none_of(m_report.issues, isOverlap) || !co_await fetchStyles())
            co_return;
        QList<KesmoLayer> layers = storedLayers();
        const QStringList lines = moveBelowTitle(layers, m_report, *title, compositeSize(m_target.os));
        if (!lines.isEmpty())
            co_await save(withLayers(layers), lines);
    }

    /// After a failure the last report stays.
    QCoro::Task<bool> measureAgain()
    {
        const std::optional<Report> report = co_await measure(m_client, m_target);
        m_report = report.value_or(m_report);
        co_return report.has_value();
    }

    QCoro::Task<bool> fetchStyles()
    {
        const std::optional<StylesDocument> styles = co_await attempt(m_client.styles(m_target.set));
        m_styles = styles.value_or(m_styles);
        co_return styles.has_value();
    }

    /// A change that could not be stored is neither kept nor reported.
    QCoro::Task<bool> save(StylesDocument styles, QStringList lines = {})
    {
        if (!co_await attempt(m_client.saveStyles(m_target.set, styles)))
            co_return false;
        m_styles = styles;
        m_changes += lines;
        co_return true;
    }

    QString localeKey() const { return localeStyleKey(m_target.page, m_target.locale); }
    QString layersKey() const { return layersStyleKey(m_styles, m_target.page, m_target.locale); }

    QList<KesmoLayer> storedLayers() const { return KesmoLayer::list(m_styles.value(layersKey())); }

    StylesDocument withLayers(const QList<KesmoLayer>& layers) const
    {
        StylesDocument styles = m_styles;
        styles[layersKey()].layers = KesmoLayer::json(layers);
        return styles;
    }

    APIClient& m_client;
    const PageTarget m_target;
    Report m_report;
    StylesDocument m_styles;
    double m_titleSize = 0;
    QStringList m_changes;
};

} // namespace

QCoro::Task<std::optional<Report>> measure(APIClient& client, PageTarget target)
{
    return attempt(client.textFit(target.set, target.page, target.os, target.theme, target.locale));
}

QCoro::Task<Result> autoFit(APIClient& client, PageTarget target)
{
    Fitting fitting(client, target);
    const QStringList changes = co_await fitting.run();
    co_return Result{changes, co_await measure(client, target)};
}

} // namespace TextFit
