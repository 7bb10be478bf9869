#pragma once

#include "State/Generation/ScreenshotGenerator.h"

/// What stands at the top of the generate sheet or the corner panel.
struct JobHeading {
    QString symbol;
    QString title;
    QString subtitle;
};

/// How the views put a generation job into words.
namespace generateWording {

JobHeading toolStep(const ScreenshotGenerator& job);
JobHeading screensStep(const ScreenshotGenerator& job, const std::optional<DetectedTool>& tool);
JobHeading styleStep(const ScreenshotGenerator& job);
JobHeading renderStep(const ScreenshotGenerator& job);
/// Without a symbol while the job is at work.
JobHeading panel(const ScreenshotGenerator& job);

/// The job failed, or finished without a screen reaching the set.
bool couldNotFinish(const ScreenshotGenerator& job);

/// "Anthropic · found · 2.0.1".
QString detail(const DetectedTool& tool);
/// "Solid · Nunito · playful".
QString lookLine(const AppDesign& design);
QString stateText(const PageState& state, JobPhase phase);

} // namespace generateWording
