/*
 * Feeds the editor's surroundings from the application and editor models: the locked state, the
 * status line, the preview's size, the inspector's width and a notice about a title that does not
 * fit. Most values are read from the models on demand, and the notice is the result of a delayed
 * measurement. Edits, page changes and entering the editor each start a measurement, and a shared
 * counter lets only the latest one report.
 */
#include "Views/Canvas/EditorViewState.h"

#include "State/Editor/EditorModel.h"
#include "State/Editor/PageTarget.h"
#include "State/Editor/TextFit.h"
#include "State/Editor/TitleNotice.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Settings.h"
#include "Views/Canvas/CanvasMetrics.h"
#include "Views/Canvas/Typing/TextFonts.h"

namespace {

const QString inspectorWidthKey = QStringLiteral("inspector.width");

/// Edits come in bursts while the user types or drags; the title is measured once they rest.
constexpr std::chrono::milliseconds measuringPause{700};

// Applied both when reading the setting and while dragging, so a stored 900 is shown as 460.
double usableInspectorWidth(double width)
{
    return std::clamp(width, 300.0, 460.0);
}

} // namespace

void EditorViewState::start()
{
    follow(app(), &AppModel::configChanged, &AppModel::activeAppChanged, &AppModel::activeSetChanged,
           &AppModel::activePageChanged);
    // The platform decides the preview's proportions, and `previewSize` has a notify signal of its
    // own.
    connect(&app(), &AppModel::osChanged, this, &EditorViewState::previewSizeChanged);
    follow(editor(), &EditorModel::statusChanged);
    // The gallery says it when it is in front instead.
    connect(&editor(), &EditorModel::setLoaded, this, [this] {
        if (app().workspace() != Workspace::editor)
            return;
        if (const std::optional<QString> report = app().takeImportReport(app().activeSet()))
            editor().setStatus({*report, true});
    });
    connect(&app(), &AppModel::workspaceChanged, this, &EditorViewState::followWorkspace);
    for (const auto changed : {&AppModel::activeSetChanged, &AppModel::activePageChanged,
                               &AppModel::activeLocaleChanged, &AppModel::osChanged, &AppModel::themeChanged})
        connect(&app(), changed, this, &EditorViewState::followPage);
    for (const auto changed : {&EditorModel::textsChanged, &EditorModel::stylesChanged})
        connect(&editor(), changed, this, [this] { measureTitle(); });
    // The editor may already be in front, in which case no change of workspace would announce it.
    followWorkspace();
}

void EditorViewState::followWorkspace()
{
    if (app().workspace() != Workspace::editor)
        return;
    change(m_hasBeenShown, true);
    services().fonts.load();
    measureTitle();
}

void EditorViewState::followPage()
{
    // Cleared at once, since the new measurement takes at least the pause to arrive.
    change(m_titleNotice, QString());
    measureTitle();
}

QCoro::Task<> EditorViewState::measureTitle()
{
    // Each call takes a new number and goes on only while it is still the latest. Three edits in
    // quick succession take 1, 2 and 3; after the pause the first two find 3 in the counter and
    // stop.
    const int token = ++m_measurements;
    co_await whileAlive(this, delay(measuringPause));
    // Read after the pause, so that the page measured is the one on show by then.
    const std::optional<PageTarget> target = PageTarget::active(app());
    if (token != m_measurements || app().workspace() != Workspace::editor || isLocked() || !target)
        co_return;

    // The backend measures what is stored.
    co_await whileAlive(this, editor().flushSaves());
    const std::optional<TextFit::Report> report = co_await whileAlive(this, TextFit::measure(app().client(), *target));
    // Checked again because a newer edit or another page may have come during the save and the
    // measurement. Without a report the notice stays as it is.
    if (token == m_measurements && report)
        change(m_titleNotice, TextFit::titleNotice(*report));
}

bool EditorViewState::isLocked() const
{
    return app().isShowingAppStore();
}

QString EditorViewState::lockedMessage() const
{
    const std::optional<AppSummary> summary = app().activeAppSummary();
    return "It mirrors what “" + (summary ? summary->name : QString("Unassigned"))
        + "” is shipping right now, so there is no copy, style or background of its own to change. Pick one of the "
          "app’s own sets to edit.";
}

QString EditorViewState::openSetTitle() const
{
    // The same set that `openFirstSet` opens, so the button's title and its action have to change
    // together.
    const QList<KesmoSet> sets = app().setsInActiveApp();
    return sets.isEmpty() ? QString() : "Open “" + sets.first().name + "”";
}

void EditorViewState::openFirstSet()
{
    if (const QList<KesmoSet> sets = app().setsInActiveApp(); !sets.isEmpty())
        app().setActiveSet(sets.first().id);
}

bool EditorViewState::hasPage() const
{
    return app().activePage().has_value();
}

QString EditorViewState::status() const
{
    return editor().status().text;
}

bool EditorViewState::statusIsError() const
{
    return editor().status().isError;
}

QSizeF EditorViewState::previewSize() const
{
    return CanvasMetrics::fitted(app().os(), m_canvasArea).size;
}

double EditorViewState::storedInspectorWidth() const
{
    return usableInspectorWidth(services().settings.number(inspectorWidthKey).value_or(320));
}

double EditorViewState::inspectorWidth() const
{
    return m_dragWidth.value_or(storedInspectorWidth());
}

void EditorViewState::dragInspector(double translation)
{
    // The translation counts from the start of the drag, so it is taken from the stored width and
    // not from the last dragged one. Dragging to the right narrows the column: from 320, a
    // translation of -50 gives 370, and 100 gives 220, which is raised to 300.
    change(m_dragWidth, usableInspectorWidth(std::round(storedInspectorWidth() - translation)));
}

void EditorViewState::endInspectorDrag()
{
    // Storing waits for the end of the drag. The stored width then equals the dragged one, so the
    // column does not jump; without a drag nothing is written.
    if (const auto width = std::exchange(m_dragWidth, std::nullopt))
        services().settings.setNumber(inspectorWidthKey, *width);
}
