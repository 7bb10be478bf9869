#pragma once

#include "State/Generation/ScreenshotGenerator.h"
#include "Views/Common/ViewState.h"

#include <QPointer>

/// The base of a state that shows the application's generation job. A view outlasts the job while it fades or closes,
/// so its state notes what to show in `refresh` instead of asking the job in its getters.
class JobViewState : public ViewState {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void start() override;

    /// Called for the first job and for each that replaces it, before `refresh`.
    virtual void adopt(ScreenshotGenerator& job) { Q_UNUSED(job) }
    virtual void refresh(const ScreenshotGenerator& job) = 0;
    /// Refreshes after a change of the state's own.
    void update();

    /// Null once the application has let go of it.
    ScreenshotGenerator* job() const { return m_job; }

private:
    void followJob();

    QPointer<ScreenshotGenerator> m_job;
};
