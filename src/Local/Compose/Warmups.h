#pragma once

#include <QSet>
#include <QString>

#include <memory>
#include <mutex>

/// The warm-ups in progress: at most one for each set, platform and appearance. Any thread may use it.
class Warmups {
public:
    struct Ender {
        QString key;
        void operator()(Warmups* warmups) const;
    };
    /// A warm-up is in progress for as long as its ticket lives.
    using Ticket = std::unique_ptr<Warmups, Ender>;

    /// An empty ticket when that warm-up is in progress already.
    Ticket begin(const QString& set, const QString& os, const QString& theme);
    bool isRunning(const QString& set, const QString& os, const QString& theme) const;

private:
    mutable std::mutex m_lock;
    QSet<QString> m_warming;
};
