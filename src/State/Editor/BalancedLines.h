#pragma once

#include <QString>

namespace TextFit {

/// Breaks a title into at most `count` lines of about equal length, never inside a *highlighted run*. A title that
/// has no place to break comes back unchanged.
QString balancedLines(const QString& title, int count);

} // namespace TextFit
