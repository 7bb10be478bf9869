/*
 * Copies heading, phase, failure and log from the job for the corner panel, and passes the panel's
 * buttons on to the job or the generation model.
 */
#include "Views/Generate/GenerationPanelState.h"

#include "State/Generation/GenerationModel.h"
#include "Views/Generate/GenerateRows.h"

void GenerationPanelState::adopt(ScreenshotGenerator& job)
{
    // `followJob` has already connected this signal to `update`, so with direct connections the
    // log is refreshed before `stepAdded` goes out.
    connect(&job, &ScreenshotGenerator::stepsChanged, this, &GenerationPanelState::stepAdded);
}

void GenerationPanelState::refresh(const ScreenshotGenerator& job)
{
    m_heading = generateWording::panel(job);
    m_phase = job.phase();
    m_couldNotFinish = generateWording::couldNotFinish(job);
    m_failure = job.failure().value_or("");
    m_log.assign(generateRows::log(job));
}

void GenerationPanelState::openSheet()
{
    services().generation.setShowingGenerate(true);
}

void GenerationPanelState::stop()
{
    if (job())
        job()->stop();
}

void GenerationPanelState::closeJob()
{
    services().generation.closeJob();
}
