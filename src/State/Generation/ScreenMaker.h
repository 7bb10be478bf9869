#pragma once

#include "State/Generation/Activity.h"
#include "State/Generation/Agent/RunPool.h"
#include "State/Generation/JobState.h"
#include "State/Generation/Replies/ReplyDrawer.h"

/// One screen to make.
struct ScreenOrder {
    /// The id of its page.
    QString id;
    QString name;
    QString prompt;
    bool isUpdate = false;
    /// The path of a picture of how the screen looked before.
    std::optional<QString> reference;
};

/// Takes screens through their steps: the tool writes one, it is drawn, and the tool checks the picture against the
/// app. A screen holds one of the tool's places only while a run of its own goes. Destroying the maker ends it all.
class ScreenMaker : public QObject {
    Q_OBJECT

public:
    struct Progress {
        QString id;
        std::optional<PageState> state;
        std::optional<Activity> activity;
    };

    ScreenMaker(APIClient& client, const DetectedTool& tool, const JobFolders& folders,
                const QList<ThemeName>& appearances);

    /// The results of the screens that did not fail.
    QCoro::Task<ScreenResults> make(QList<ScreenOrder> orders);

signals:
    void progressed(const ScreenMaker::Progress& progress);
    void screenRendered();

private:
    QCoro::Task<std::optional<ScreenResult>> makeScreen(ScreenOrder screen);
    /// Throws `Error` when the tool cannot be launched.
    QCoro::Task<RunPool::Answer> write(ScreenOrder screen);
    /// Never fails the screen; gives the line for the log, or nothing if there was no review.
    QCoro::Task<std::optional<Activity>> review(ScreenOrder screen, RunPool::Answer drawing, QList<PageSlot> drawn);
    /// Throws `Error` when no screen could be drawn.
    QCoro::Task<DrawOutcome> draw(ScreenOrder screen, QJsonObject reply);

    std::function<void(const AgentRun::ToolCall&)> reporterFor(const ScreenOrder& screen);
    void report(const ScreenOrder& screen, std::optional<PageState> state, std::optional<Activity> activity = {});
    /// As `report`, inside a coroutine, which it unwinds if a listener stopped the job.
    void advance(const ScreenOrder& screen, std::optional<PageState> state, std::optional<Activity> activity = {});

    JobFolders m_folders;
    RunPool m_pool;
    ReplyDrawer m_drawer;
};
