/*
 * Holds the corner panel's own copy of the job's heading, phase, failure and log. `refresh` fills
 * the members, and the inline getters read only those, so the panel keeps its last content after
 * the job is gone. The log is a `RowList` that belongs to this object and is refilled in place,
 * which is why its property is constant.
 */
#pragma once

#include "Views/Common/RowList.h"
#include "Views/Generate/GenerateWording.h"
#include "Views/Generate/JobViewState.h"

/// What the corner panel tells of the job while the generate sheet is closed.
class GenerationPanelState : public JobViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY changed)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY changed)
    Q_PROPERTY(bool couldNotFinish READ couldNotFinish NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(RowList* log READ log CONSTANT)

public:
    QString symbol() const { return m_heading.symbol; }
    QString title() const { return m_heading.title; }
    QString subtitle() const { return m_heading.subtitle; }
    // Choosing screens does not count as work, since the job then waits for the user.
    bool isWorking() const { return m_phase == JobPhase::discovering || m_phase == JobPhase::rendering; }
    bool isFinished() const { return m_phase == JobPhase::finished; }
    bool couldNotFinish() const { return m_couldNotFinish; }
    QString failure() const { return m_failure; }
    RowList* log() { return &m_log; }

    Q_INVOKABLE void openSheet();
    // Stops the job but keeps it, so the panel can still show how far it came.
    Q_INVOKABLE void stop();
    // Asks the generation model to let go of the job, unlike `stop`.
    Q_INVOKABLE void closeJob();

signals:
    // Sent when the job's steps change, separately from `changed`, which also covers the job's
    // other changes.
    void stepAdded();

private:
    void adopt(ScreenshotGenerator& job) override;
    void refresh(const ScreenshotGenerator& job) override;

    JobHeading m_heading;
    JobPhase m_phase = JobPhase::idle;
    bool m_couldNotFinish = false;
    QString m_failure;
    RowList m_log;
};
