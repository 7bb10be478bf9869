#include "support/Testing.h"

#include "Support/ProcessorTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace {

/// A render takes hundreds of turns of the event loop, and would starve if a search of the whole window followed each.
/// A cheap condition is still asked after every turn, so that it misses no passing state.
std::chrono::milliseconds pauseAfterCondition(double costInMilliseconds)
{
    return std::chrono::milliseconds(costInMilliseconds < 2 ? 0 : std::min(int(8 * costInMilliseconds), 500));
}

} // namespace

void PrintTo(const QString& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}

void PrintTo(const QByteArray& value, std::ostream* out)
{
    constexpr qsizetype longest = 400;
    *out << testing::PrintToString(value.left(longest).toStdString()) << (value.size() > longest ? "…" : "");
}

void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << (value.isUndefined() ? "undefined" : json::serialize(value).toStdString());
}

void PrintTo(const QJsonObject& value, std::ostream* out)
{
    PrintTo(QJsonValue(value), out);
}

void PrintTo(const QJsonArray& value, std::ostream* out)
{
    PrintTo(QJsonValue(value), out);
}

QJsonValue operator""_json(const char* text, std::size_t size)
{
    return json::parse(QByteArray(text, static_cast<qsizetype>(size))).value();
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // Wakes the loop for conditions that no event announces, such as a file that another process writes.
    QTimer poll;
    poll.start(20);
    const QDeadlineTimer deadline(limit);
    for (;;) {
        const double before = processorTimeOfThread();
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        const QDeadlineTimer pause(pauseAfterCondition(processorTimeOfThread() - before), Qt::PreciseTimer);
        do {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } while (!pause.hasExpired());
    }
}
