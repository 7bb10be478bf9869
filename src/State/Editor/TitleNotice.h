#pragma once

#include "Net/TextFitReport.h"

namespace TextFit {

/// What the window says of a title that the page does not show whole, in the inspector's words: that it ends in "…",
/// that a word of it breaks in the middle, and only the advice that can help that title. Empty when the title shows
/// whole.
QString titleNotice(const Report& report);

} // namespace TextFit
