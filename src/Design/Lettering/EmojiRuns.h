#pragma once

#include <QTextLayout>

/// Emoji that begin with a character of plain text, such as the digit of a keycap or a heart with the emoji selector,
/// and that must be drawn by the emoji face as a whole. Qt would give that first character to the text's own face and
/// the rest to the emoji face, which then draws an empty key beside a digit.
namespace emojiRuns {

/// The colour emoji face.
inline const QString family = QStringLiteral("Noto Color Emoji");

/// Where such emoji stand in `text`, laid out in `font`, each with the format that draws it whole. Readies that
/// format's face for text of every script.
QList<QTextLayout::FormatRange> of(const QString& text, const QFont& font);

/// Whether a caret or a cut at `at` in `text` would part an emoji from its selector or keycap, as Qt's own rules for
/// Devanagari and Thai let it do, which it applies to the characters of every script within their text.
bool parts(QStringView text, qsizetype at);

/// Gives each of them in `document` that format.
void apply(QTextDocument& document);

/// Readies the faces of the emoji in `document` again, after the font database has changed, which forgets them.
void renew(QTextDocument& document);

} // namespace emojiRuns
