#pragma once

#include <QString>

#include <functional>

/// An id for something new: the slug of its name ("My Set!" gives "my-set"), a dash and the time in milliseconds.
/// `fallbackSlug` stands in for a name without Latin letters or digits.
QString newId(const QString& name, const QString& fallbackSlug);

/// As above, for an id that `isTaken` says is free. Another process may make things of the same name on the same
/// library with a clock of its own, so ask under the lock that the thing is stored under.
QString newId(const QString& name, const QString& fallbackSlug, const std::function<bool(const QString&)>& isTaken);
