#pragma once

#include "Net/TextFitReport.h"

namespace TextFit {

/// What the window says of a title that the page does not show whole, in the inspector's words: that it ends in "…",
/// and that a word of it breaks in the middle. Empty when the title shows whole.
QString titleNotice(const Report& report);

/// The sentence for a title that ends in "…"; the person can break it into as many lines as the page shows.
QString cutOffSentence(const Report::Title& title);

/// The sentence for a word that is too wide for the title's column.
QString brokenWordSentence(const QString& word);

} // namespace TextFit
