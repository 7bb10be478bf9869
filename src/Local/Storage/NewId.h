#pragma once

#include <QString>

/// An id for something new: the slug of its name ("My Set!" gives "my-set"), a dash and the time in milliseconds.
/// `fallbackSlug` stands in for a name without Latin letters or digits.
QString newId(const QString& name, const QString& fallbackSlug);
