#pragma once

#include <QString>

#include <stdexcept>

/// A failure whose message is fit to show to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// The user, or a newer request, called the work off; there is nothing to report.
class Cancelled : public Error {
public:
    Cancelled()
        : Error("Cancelled.")
    {
    }
};

/// The text to show for a failure.
inline QString describe(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}
