#pragma once

// What every test includes: GoogleTest, readable Qt values in its messages, and waiting for conditions.

#include "Support/Completion.h"
#include "Support/Json.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QJsonValue& value, std::ostream* out);
void PrintTo(const QJsonObject& value, std::ostream* out);
void PrintTo(const QJsonArray& value, std::ostream* out);

/// A JSON literal: `R"({"ok": true})"_json`.
QJsonValue operator""_json(const char* text, std::size_t size);

/// Runs the event loop until `condition` holds; false when it still does not after `limit`.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::seconds(60));

/// Runs the event loop until `task` has ended, and gives what it returned or throws what it threw.
template <typename T>
T await(QCoro::Task<T> task)
{
    if (!eventually([&] { return task.isReady(); }, std::chrono::seconds(120)))
        throw std::runtime_error("The task did not end");
    return task.operator co_await().await_resume();
}

/// The message of what `task` throws; nothing when it succeeds.
template <typename T>
std::optional<QString> failureOf(QCoro::Task<T> task)
{
    try {
        await(std::move(task));
        return std::nullopt;
    } catch (const Error& error) {
        return describe(error);
    }
}
