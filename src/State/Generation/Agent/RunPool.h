#pragma once

#include "State/Generation/Agent/AgentRun.h"
#include "Support/Completion.h"

#include <list>

/// Runs turns of one AI tool, a few at a time. Destroying it ends the runs, and whoever waits for one goes no further.
class RunPool : public QObject {
public:
    static constexpr int limit = 3;

    struct Order {
        AgentRun::Turn turn;
        /// Takes the next free place, ahead of the orders that are not urgent.
        bool isUrgent = false;
        std::function<void()> onStart;
        std::function<void(const AgentRun::ToolCall&)> onToolCall;
    };

    struct Answer {
        bool ok = false;
        QString reply;
        std::optional<QString> session;
    };

    explicit RunPool(DetectedTool tool);
    ~RunPool() override;

    const DetectedTool& tool() const { return m_tool; }

    /// Throws `Error` when the tool cannot be launched.
    QCoro::Task<Answer> run(Order order);

private:
    struct Entry {
        Order order;
        Completion<Answer> answer;
        std::unique_ptr<AgentRun> run;
    };

    void fillPlaces();
    void launchFirstWaiting();

    DetectedTool m_tool;
    std::list<Entry> m_waiting;
    std::list<Entry> m_running;
};
