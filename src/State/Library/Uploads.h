#pragma once

#include "Support/Completion.h"

#include <QObject>
#include <QPointer>

/// Pictures on their way into the library, from the moment the user gives them until the library has them, so that
/// quitting waits for them as it does for edits.
class Uploads : public QObject {
    Q_OBJECT

public:
    /// Counts one upload for as long as it lives. A coroutine that holds one may be unwound after its owner, and these
    /// counts with it, have gone.
    class Ticket {
    public:
        explicit Ticket(Uploads& uploads);
        ~Ticket();
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

    private:
        QPointer<Uploads> m_uploads;
    };

    int count() const { return m_count; }
    /// From the moment the application leaves: work that uploads one picture after another starts no further one.
    void close() { m_isClosed = true; }
    bool isClosed() const { return m_isClosed; }
    /// Returns once none is under way.
    QCoro::Task<> settled();

signals:
    void countChanged();

private:
    int m_count = 0;
    bool m_isClosed = false;
    std::optional<Completion<>> m_settled;
};
