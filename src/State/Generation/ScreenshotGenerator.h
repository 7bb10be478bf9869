#pragma once

#include "Net/Platform.h"
#include "State/Generation/Agent/AITool.h"
#include "State/Generation/JobFolders.h"
#include "State/Generation/JobState.h"
#include "State/Generation/Replies/ScreenResult.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

class APIClient;
class RunPool;
class ScreenMaker;
struct ScreenOrder;
struct UpdatePage;

/// One generation job: an AI tool finds an app's screens in its source code and draws those that the user chooses,
/// or redraws the pages of a set. Each signal comes after all the fields of a change have their new values.
///
/// `discover`, `render`, `update`, `stop` and destruction each end all work that is under way.
class ScreenshotGenerator : public QObject {
    Q_OBJECT

public:
    using Phase = JobPhase;
    using Mode = JobMode;

    ScreenshotGenerator(APIClient& client, QString appName, QString setId, QString folder, QObject* parent = nullptr);
    ~ScreenshotGenerator() override;

    /// Stores the results once every screen is done or has failed; the job finishes after it. It may throw `Error`.
    std::function<QCoro::Task<>(ScreenResults results)> onResults;
    /// The job was opened to redraw its set rather than to find screens.
    bool wantsUpdate = false;

    const QString& appName() const { return m_appName; }
    const QString& setId() const { return m_folders.setId; }
    const QString& folder() const { return m_folders.source; }

    const JobState& state() const { return m_state; }
    Phase phase() const { return m_state.phase; }
    /// Why the job failed; in a finished job, why its results could not be stored.
    const std::optional<QString>& failure() const { return m_state.failure; }
    Mode mode() const { return m_state.mode; }
    /// The newest 200 lines, oldest first.
    const QList<JobStep>& steps() const { return m_state.steps; }
    const QStringList& notices() const { return m_state.notices; }
    const QMap<QString, PageState>& pageStates() const { return m_state.pageStates; }
    int renderedScreens() const { return count(PageState::Kind::done); }
    int failedScreens() const { return count(PageState::Kind::failed); }
    /// Finished, with every screen made and stored.
    bool allDone() const;

    // What discovery found.
    const QList<FoundScreen>& screens() const { return m_state.screens; }
    const std::optional<AppDesign>& design() const { return m_state.design; }
    const std::optional<AppSupport>& support() const { return m_state.support; }

    // What the user chooses.
    const QSet<QString>& selected() const { return m_state.selected; }
    /// The selected screens, in the order of `screens`.
    QList<FoundScreen> chosenScreens() const;
    StyleDirection direction() const { return m_state.direction; }
    const QString& rating() const { return m_state.rating; }
    const QString& review() const { return m_state.review; }
    void setSelected(const QSet<QString>& ids) { assign(m_state.selected, ids); }
    void setDirection(StyleDirection direction) { assign(m_state.direction, direction); }
    void setRating(const QString& rating) { assign(m_state.rating, rating); }
    void setReview(const QString& review) { assign(m_state.review, review); }

    void discover(const DetectedTool& tool);
    /// Draws the chosen screens for the platforms and appearances that discovery found. Their pages must exist.
    void render(const DetectedTool& tool, const QStringList& locales, const QMap<QString, QString>& profile);
    void update(const DetectedTool& tool, const QList<UpdatePage>& pages);
    void stop();

    /// Fills the job with a sample, so that developers can see the style step without running a tool.
    void seedForPreview();

signals:
    /// Also for `failure` and `mode`.
    void phaseChanged();
    void stepsChanged();
    void noticesChanged();
    void pageStatesChanged();
    /// `screens`, `design` or `support`.
    void findingsChanged();
    void selectedChanged();
    void directionChanged();
    void ratingChanged();
    void reviewChanged();
    /// A screen's pictures in the library are new.
    void screenRendered();

private:
    template <typename T>
    void assign(T& field, const T& value)
    {
        field = value;
        notify();
    }

    /// Emits the signal of every field that differs from what the views were last told.
    void notify();
    void add(const QString& symbol, const QString& text);
    int count(PageState::Kind kind) const;

    void endWork();
    void begin(Phase phase, const QString& symbol, const QString& firstStep);
    QCoro::Task<> runDiscovery();
    void adoptDiscovery(bool ok, const QString& reply);
    QCoro::Task<> makeScreens(DetectedTool tool, QList<ScreenOrder> orders);
    void finish(const std::optional<QString>& storeFailure);

    APIClient& m_client;
    QString m_appName;
    JobFolders m_folders;
    QList<ThemeName> m_appearances{ThemeName::light};
    JobState m_state;
    JobState m_notified;

    // Whatever waits does so `whileAlive` of one of these, so replacing them is what cancels it.
    std::unique_ptr<RunPool> m_discovery;
    std::unique_ptr<ScreenMaker> m_maker;
};
