/*
 * Binds a view state to whichever job the generation model holds: signals of the job lead to
 * `update`, which calls the subclass's `refresh` and then notifies QML.
 */
#include "Views/Generate/JobViewState.h"

#include "State/Generation/GenerationModel.h"

void JobViewState::start()
{
    connect(&services().generation, &GenerationModel::generatorChanged, this, &JobViewState::followJob);
    followJob();
}

void JobViewState::followJob()
{
    // Also drops connections made in `adopt`, so a replaced job can no longer trigger this state.
    if (m_job)
        m_job->disconnect(this);
    m_job = services().generation.generator();
    // Returns without an update, so the view keeps showing what it last noted.
    if (!m_job)
        return;

    using Job = ScreenshotGenerator;
    for (const auto signal :
         {&Job::phaseChanged, &Job::stepsChanged, &Job::noticesChanged, &Job::pageStatesChanged, &Job::findingsChanged,
          &Job::selectedChanged, &Job::directionChanged, &Job::ratingChanged, &Job::reviewChanged})
        connect(m_job, signal, this, &JobViewState::update);
    adopt(*m_job);
    update();
}

void JobViewState::update()
{
    if (!m_job)
        return;
    refresh(*m_job);
    emit changed();
}
