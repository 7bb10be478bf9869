#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

/// Text as people count and type it.
namespace text {

/// Trims spaces and tabs but, unlike `QString::trimmed`, keeps line breaks.
QString trimSpaces(const QString& text);
/// Nothing but spaces and tabs.
bool isBlank(const QString& text);

/// The user-perceived characters: a flag or a letter with its accent is one.
QStringList graphemes(const QString& text);
qsizetype length(const QString& text);
/// The first `count` graphemes.
QString prefix(const QString& text, qsizetype count);
/// The first grapheme, in upper case.
QString initial(const QString& text);

/// A piece of text between two word boundaries, as the web engine's `Intl.Segmenter` finds them: the same library
/// with the same dictionaries, so that a script without blanks breaks alike in both engines.
struct WordSegment {
    QString text;
    /// A word, a number or an ideograph; not blanks or punctuation.
    bool isWordLike = false;
};
QList<WordSegment> wordSegments(const QString& text);

/// A finite decimal number that is the whole text, whatever the user's locale: no blanks, no "nan", no "inf".
std::optional<double> toNumber(const QString& text);
/// The shortest decimal text that reads back as `value`; a whole number has no point.
QString fromNumber(double value);
/// "1 layer", "3 layers".
QString counted(qsizetype count, const QString& noun);

/// Between quotation marks, and set apart from the sentence around it, whose direction a word of a right-to-left
/// script then neither takes over nor reorders: “…” first in an English sentence keeps that sentence left to right.
QString quoted(const QString& text);

/// Replaces each `{{name}}` in one pass, so that a value may itself contain braces. Unknown names stay.
QString fill(const QString& pattern, const QMap<QString, QString>& values);

} // namespace text
