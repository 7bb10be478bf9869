/*
 * Drives the generate sheet as a small state machine: `m_step` says where the user is, and the
 * job's phase says what the job is doing. `adopt` derives the first step from the phase and looks
 * for tools; after that, button presses and the tool search move the step. Each change ends in
 * `update`, which calls `refresh` to copy the job into `m_shown`, the heading and the row lists
 * that QML reads. The coroutines write their results into the same members and then update again.
 */
#include "Views/Generate/GenerateFlow.h"

#include "State/Generation/Agent/AIToolFinder.h"
#include "State/Generation/GenerationModel.h"
#include "Support/Async.h"
#include "Support/Settings.h"
#include "Views/Generate/GenerateRows.h"

namespace {

// Phases other than the four named here, such as idle and failed, lead to the tool step.
GenerateFlow::Step stepOf(JobPhase phase)
{
    if (phase == JobPhase::rendering || phase == JobPhase::finished)
        return GenerateFlow::Render;
    return phase == JobPhase::discovering || phase == JobPhase::choosing ? GenerateFlow::Screens : GenerateFlow::Tool;
}

} // namespace

void GenerateFlow::adopt(ScreenshotGenerator& job)
{
    m_error.clear();
    m_isPreparing = false;
    m_step = stepOf(job.phase());
    if (services().settings.string("debug.generateStep") == "style") {
        job.seedForPreview();
        m_step = Style;
    }
    loadTools();
}

void GenerateFlow::refresh(const ScreenshotGenerator& job)
{
    // `m_shown` is what the getters read, so they still answer after the job is gone. The previous
    // copy is kept only to compare the findings below.
    const JobState before = std::exchange(m_shown, job.state());
    m_isAllDone = job.allDone();
    m_heading = heading(job);
    m_toolRows.assign(generateRows::tools(m_tools, m_chosen));
    m_screenRows.assign(generateRows::screens(job));
    m_directionRows.assign(generateRows::directions(job));
    m_noticeRows.assign(generateRows::notices(job));
    m_progressRows.assign(generateRows::progress(job));
    if (before.design != m_shown.design || before.support != m_shown.support) {
        // Cleared and announced before loading, so that stickers of the previous design don't
        // stand beside the new one while the images are decoded.
        m_stickers.clear();
        emit findingsChanged();
        loadStickers();
    }
}

JobHeading GenerateFlow::heading(const ScreenshotGenerator& job) const
{
    switch (m_step) {
    case Tool:
        return generateWording::toolStep(job);
    case Screens:
        return generateWording::screensStep(job, tool());
    case Style:
        return generateWording::styleStep(job);
    case Render:
        return generateWording::renderStep(job);
    }
    Q_UNREACHABLE();
}

QString GenerateFlow::error() const
{
    // A finished job has a failure when its screens could not be stored, which none of their rows would tell.
    return m_shown.phase == JobPhase::finished ? m_shown.failure.value_or(m_error) : m_error;
}

// The button's label, its enabled state and its action all go through this one choice, so they
// agree for a given step and phase.
GenerateFlow::Primary GenerateFlow::primary() const
{
    switch (m_step) {
    case Tool:
        return Primary::useTool;
    case Screens:
        return isDiscovering() ? Primary::stop : Primary::pickStyle;
    case Style:
        return Primary::render;
    case Render:
        // A render that is not running offers `done` only if all screens are done. Otherwise it
        // offers `close`, which hides the sheet but keeps the job.
        return isRendering() ? Primary::stop : m_isAllDone ? Primary::done : Primary::close;
    }
    Q_UNREACHABLE();
}

QString GenerateFlow::primaryText() const
{
    switch (primary()) {
    case Primary::useTool:
    case Primary::pickStyle:
        return "Continue";
    case Primary::render:
        return "Render " + QString::number(m_shown.selected.size());
    case Primary::stop:
        return "Stop";
    case Primary::done:
        return "Done";
    case Primary::close:
        return "Close";
    }
    Q_UNREACHABLE();
}

bool GenerateFlow::isPrimaryEnabled() const
{
    if (primary() == Primary::useTool)
        return tool() && tool()->isUsable();
    // Both need at least one selected screen; stopping, finishing and closing are possible with
    // none.
    const bool needsScreens = primary() == Primary::pickStyle || primary() == Primary::render;
    return !needsScreens || !m_shown.selected.isEmpty();
}

void GenerateFlow::activatePrimary()
{
    // Past this guard there is a job and, at the tool step, a usable tool, which `useTool` relies
    // on when it dereferences both.
    if (!job() || !isPrimaryEnabled())
        return;
    switch (primary()) {
    case Primary::useTool:
        services().tools.setSaved(m_chosen);
        m_missingAI.reset();
        useTool();
        break;
    case Primary::pickStyle:
        goTo(Style);
        break;
    case Primary::render:
        startRender();
        break;
    case Primary::stop:
        job()->stop();
        break;
    case Primary::done:
        services().generation.closeJob();
        [[fallthrough]];
    case Primary::close:
        services().generation.setShowingGenerate(false);
        break;
    }
}

// Needs both the sheet and the job to be at the screens step. If the job fails while the sheet
// shows the screens, `stepOf` gives the tool step and the result is empty.
QString GenerateFlow::changeableTool() const
{
    return m_step == Screens && stepOf(m_shown.phase) == Screens && tool() ? label(tool()->tool) : "";
}

void GenerateFlow::goBack()
{
    if (m_step == Screens && job())
        job()->stop();
    // From the style step this leads to the screens, from any other step to the tools.
    goTo(m_step == Style ? Screens : Tool);
}

void GenerateFlow::goTo(Step step)
{
    m_step = step;
    update();
}

// At the render step of an ordinary job this renders again. Elsewhere it goes through `useTool`,
// which starts discovery, or the update if the job wants one.
void GenerateFlow::retry()
{
    if (!job() || !tool())
        return;
    if (m_step == Render && !job()->wantsUpdate)
        startRender();
    else
        useTool();
}

// Empty when nothing is chosen or when the chosen tool is not among the detected ones.
std::optional<DetectedTool> GenerateFlow::tool() const
{
    const auto found = std::ranges::find(m_tools, m_chosen, &DetectedTool::tool);
    return found == m_tools.end() ? std::nullopt : std::optional(*found);
}

QCoro::Task<> GenerateFlow::loadTools()
{
    change(m_isLoadingTools, true);
    const QList<DetectedTool> tools = co_await whileAlive(this, services().tools.detectTools());
    m_tools = tools;
    m_isLoadingTools = false;

    m_chosen = services().tools.saved();
    if (tool() && tool()->isUsable()) {
        m_missingAI.reset();
        // The user or the job may have moved on during the search, so only an idle job still at
        // the tool step continues by itself with the remembered tool.
        if (m_step == Tool && job() && job()->phase() == JobPhase::idle)
            useTool();
    } else {
        if (m_chosen)
            m_missingAI = m_chosen;
        // The first installed tool is merely preselected; it is saved once the user continues with
        // it.
        const auto installed = std::ranges::find_if(tools, &DetectedTool::isInstalled);
        m_chosen = installed == tools.end() ? std::nullopt : std::optional(installed->tool);
    }
    update();
}

// Callers must have checked that both `job()` and `tool()` hold something.
void GenerateFlow::useTool()
{
    if (job()->wantsUpdate) {
        startUpdate(*tool());
        return;
    }
    job()->discover(*tool());
    goTo(Screens);
}

// Takes the tool by value, because the coroutine goes on after the caller's temporary is gone. It
// shows the render step before the work begins, so an error appears there.
QCoro::Task<> GenerateFlow::startUpdate(DetectedTool tool)
{
    m_isPreparing = true;
    m_error.clear();
    goTo(Render);
    try {
        co_await whileAlive(this, services().generation.startUpdate(tool));
    } catch (const std::exception& error) {
        m_error = describe(error);
    }
    m_isPreparing = false;
    update();
}

QCoro::Task<> GenerateFlow::startRender()
{
    // A double click would start every screen twice.
    if (!tool() || std::exchange(m_isPreparing, true))
        co_return;
    try {
        co_await whileAlive(this, services().generation.startRender(*tool()));
        // The step moves on only after a successful start; on an error the sheet stays where it is
        // and shows the message.
        m_step = Render;
        m_error.clear();
    } catch (const std::exception& error) {
        m_error = describe(error);
    }
    m_isPreparing = false;
    update();
}
