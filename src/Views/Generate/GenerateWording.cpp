/*
 * Chooses the symbols and sentences for the generate sheet and the corner panel from the job's
 * phase and results. `GenerateFlow` asks for the heading of its current step, and the panel has a
 * single heading for all phases. Both go through `couldNotFinish`, so sheet and panel judge a
 * finished job alike. Nothing is stored here: a heading is right only for the moment it was made
 * and must be asked for again when the job changes.
 */
#include "Views/Generate/GenerateWording.h"

#include "Support/Text.h"
#include "Support/Wording.h"

#include <QDir>

namespace generateWording {

namespace {

const QString separator = QStringLiteral(" · ");

// Shared by the sheet and the panel, so only the subtitle tells their warnings apart.
JobHeading unfinished(const QString& subtitle)
{
    return {"exclamationmark.triangle.fill", "Couldn’t finish", subtitle};
}

JobHeading updateStep(const ScreenshotGenerator& job)
{
    if (job.phase() != JobPhase::finished) {
        return {"arrow.triangle.2.circlepath", "Updating the screens",
                "Each screen and its highlighted parts are redrawn from the code as it is now. Nothing else changes."};
    }
    // The sentence depends on whether all screens are done, the symbol and title on
    // `couldNotFinish`. If 3 of 5 screens were updated and the job has no failure, the checkmark
    // stands above the sentence about screens that couldn't be updated.
    const QString outcome = job.allDone()
        ? "Each screen shows the app as it is now. Titles, colours, stickers and layout are unchanged."
        : "Some screens couldn’t be updated — the reasons are below.";
    return couldNotFinish(job) ? unfinished(outcome) : JobHeading{"checkmark", "Screens are updated", outcome};
}

} // namespace

JobHeading toolStep(const ScreenshotGenerator& job)
{
    return {"cpu", "Choose your AI",
            "These are the AI tools on " + wording::thisComputer + ". The one you choose reads "
                + QDir(job.folder()).dirName() + " and builds the screens, using your own plan."};
}

JobHeading screensStep(const ScreenshotGenerator& job, const std::optional<DetectedTool>& tool)
{
    // This wording serves every phase but discovery, also when the user comes back from the style
    // step.
    if (job.phase() != JobPhase::discovering) {
        return {"rectangle.stack", "Pick your screens",
                "Tick the screens to turn into screenshots. The five best are chosen for you."};
    }
    return {"rectangle.stack", "Finding the screens…",
            (tool ? label(tool->tool) : "The AI") + " is reading the code to find " + job.appName()
                + "’s screens. It only reads — nothing is changed."};
}

JobHeading styleStep(const ScreenshotGenerator& job)
{
    return {"paintpalette", "Choose a style",
            "How the screenshots should feel. The one that suits " + job.appName() + " is chosen — pick any."};
}

JobHeading renderStep(const ScreenshotGenerator& job)
{
    // Tested first because an update has its own wording, both during the work and after it.
    if (job.wantsUpdate)
        return updateStep(job);
    if (job.phase() != JobPhase::finished) {
        return {"wand.and.stars", "Rendering",
                "Three screens are made at a time, each from its own code. You can close this window; it keeps going."};
    }
    const QString outcome = job.allDone() ? "They’re in the set now — open the Editor to adjust anything."
                                          : "Some screens couldn’t be made — the reasons are below.";
    return couldNotFinish(job) ? unfinished(outcome) : JobHeading{"checkmark", "Screenshots are ready", outcome};
}

JobHeading panel(const ScreenshotGenerator& job)
{
    const QString count = job.appName() + separator + text::counted(job.renderedScreens(), "screen") + " so far";
    // Must come before the phase: a finished job without any rendered screen would otherwise be
    // announced as ready.
    if (couldNotFinish(job))
        return unfinished(count);
    switch (job.phase()) {
    case JobPhase::discovering:
        return {"", "Finding the app’s screens", count};
    case JobPhase::rendering:
        return {"", "Building screenshots", count};
    case JobPhase::finished:
        return {"checkmark.circle.fill", "Screenshots are ready", count};
    // Covers the phases in which nothing runs and nothing is finished, such as idle and choosing.
    default:
        return {"stop.circle", "Stopped", count};
    }
}

// No rendered screens count as a failure only once the job is finished; while it discovers or
// renders, zero is normal. Finished with 0 of 5 gives true, finished with 2 of 5 and no failure
// gives false.
bool couldNotFinish(const ScreenshotGenerator& job)
{
    return job.failure() || (job.phase() == JobPhase::finished && job.renderedScreens() == 0);
}

QString detail(const DetectedTool& tool)
{
    QStringList parts{maker(tool.tool), tool.isInstalled() ? "found" : "not installed"};
    // The version is left out if it is unknown, so the line then ends with "found" or "not
    // installed".
    if (tool.version)
        parts.append(*tool.version);
    return parts.join(separator);
}

QString lookLine(const AppDesign& design)
{
    // Any background other than "solid" reads as a gradient, and any font other than "openrunde"
    // as Nunito. A value added to the design needs its own case here.
    QStringList parts{design.background == "solid" ? "Solid" : "Gradient",
                      design.font == "openrunde" ? "Open Runde" : "Nunito"};
    if (!design.mood.isEmpty())
        parts.append(design.mood);
    return parts.join(separator);
}

// A waiting screen is queued only while the job renders; in other phases it reads as not started.
// Working and failed screens show the text that their state carries.
QString stateText(const PageState& state, JobPhase phase)
{
    if (state.kind == PageState::Kind::waiting)
        return phase == JobPhase::rendering ? "Waiting for a free slot" : "Not started";
    return state.kind == PageState::Kind::done ? "Done" : state.text;
}

} // namespace generateWording
