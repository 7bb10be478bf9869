#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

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
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
