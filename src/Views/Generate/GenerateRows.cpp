/*
 * Flattens the job, the detected tools and the findings into maps with string keys for QML. The
 * functions keep nothing and build their result anew on each call; `GenerateFlow` and
 * `GenerationPanelState` hand the lists to their `RowList` members. Each list row has an `id`,
 * while the two cards, `look` and `support`, are single maps without one. A key renamed here must
 * also be renamed wherever QML reads it.
 */
#include "Views/Generate/GenerateRows.h"

#include "Views/Generate/GenerateWording.h"

namespace generateRows {

// With no tool chosen, the comparison with the empty optional is false, so no row is marked.
QList<QVariantMap> tools(const QList<DetectedTool>& tools, std::optional<AITool> chosen)
{
    QList<QVariantMap> rows;
    for (const DetectedTool& tool : tools) {
        rows.append({{"id", rawValue(tool.tool)},
                     {"name", label(tool.tool)},
                     {"detail", generateWording::detail(tool)},
                     {"isUsable", tool.isUsable()},
                     {"isChosen", tool.tool == chosen}});
    }
    return rows;
}

// The suggestion comes from the screen and the tick from the job's selection, so a suggested
// screen can be unticked and another ticked.
QList<QVariantMap> screens(const ScreenshotGenerator& job)
{
    QList<QVariantMap> rows;
    for (const FoundScreen& screen : job.screens()) {
        rows.append({{"id", screen.id},
                     {"name", screen.name},
                     {"summary", screen.summary},
                     {"file", screen.file},
                     {"isSuggested", screen.recommended},
                     {"isTicked", job.selected().contains(screen.id)}});
    }
    return rows;
}

QList<QVariantMap> directions(const ScreenshotGenerator& job)
{
    QList<QVariantMap> rows;
    // All directions are listed even before a design is known; the colours are then an empty list.
    // With a design, each row carries the same colours.
    for (const StyleDirection direction : allStyleDirections) {
        rows.append({{"id", rawValue(direction)},
                     {"name", titleOf(direction)},
                     {"description", descriptionOf(direction)},
                     {"colors", job.design() ? job.design()->colors : QStringList()},
                     {"isSuggested", direction == suggestedDirection(job.design())},
                     {"isChosen", direction == job.direction()}});
    }
    return rows;
}

QList<QVariantMap> notices(const ScreenshotGenerator& job)
{
    QList<QVariantMap> rows;
    for (const QString& notice : job.notices())
        rows.append({{"id", notice}, {"text", notice}});
    return rows;
}

QList<QVariantMap> progress(const ScreenshotGenerator& job)
{
    QList<QVariantMap> rows;
    for (const FoundScreen& screen : job.chosenScreens()) {
        // A chosen screen without an entry yet gets a default `PageState`, so it still has a row.
        const PageState state = job.pageStates().value(screen.id);
        rows.append({{"id", screen.id},
                     {"name", screen.name},
                     {"text", generateWording::stateText(state, job.phase())},
                     {"isWorking", state.kind == PageState::Kind::working},
                     {"hasFailed", state.kind == PageState::Kind::failed},
                     {"isDone", state.kind == PageState::Kind::done}});
    }
    return rows;
}

QList<QVariantMap> log(const ScreenshotGenerator& job)
{
    QList<QVariantMap> rows;
    for (const JobStep& step : job.steps())
        rows.append({{"id", step.id}, {"symbol", step.symbol}, {"text", step.text.simplified()}});
    return rows;
}

QVariantMap look(const std::optional<AppDesign>& design)
{
    if (!design)
        return {};
    // At most four colours become swatches: six give the first four, and three give all three. The
    // sticker count covers the whole design, also those that `GenerateFlow` does not load as
    // images.
    return {{"swatches", design->colors.mid(0, 4)},
            {"line", generateWording::lookLine(*design)},
            {"summary", design->summary},
            {"stickerCount", design->stickerAssets.size()}};
}

// An empty map stands for findings that are absent, which differs from a map whose entries are
// false.
QVariantMap support(const std::optional<AppSupport>& support)
{
    if (!support)
        return {};
    return {{"ios", support->ios},
            {"android", support->android},
            {"light", support->light},
            {"dark", support->dark},
            {"evidence", support->evidence}};
}

} // namespace generateRows
