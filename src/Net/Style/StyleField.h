/*
 * Declares the fields of a page's look once, in a table that other code expands with a `FIELD`
 * macro of its own and undefines afterwards. One row yields an enumerator, a stored key, an
 * optional member of `KesmoStyle` and a defaulted member of `ResolvedStyle`. The name of a row is
 * also its key in stored styles, so after a renaming, values saved under the old name would end up
 * in `KesmoStyle::unknown`. The type decides how `styleValue` reads a field: `double` and
 * `QString` are checked for their kind, while the raw JSON of `layers` is accepted as it is.
 */
#pragma once

#include <QList>
#include <QString>

#include <optional>

// Every field of a page's look: name, type and built-in default. `StyleField`, `KesmoStyle` and `ResolvedStyle` are
// all made from this table. Lengths are composite pixels, angles degrees, letter spacing em; a `titleWidth` or
// `titleWeight` of 0 means automatic.
#define DROVIK_STYLE_FIELDS(FIELD)                                                                                     \
    FIELD(titleSize, double, 66)                                                                                       \
    FIELD(titleColor, QString, "#ffffff")                                                                              \
    FIELD(accentColor, QString, "#ffd54a")                                                                             \
    FIELD(subtitleSize, double, 32)                                                                                    \
    FIELD(subtitleColor, QString, "rgba(255,255,255,0.85)")                                                            \
    FIELD(textPos, QString, "top")                                                                                     \
    FIELD(phoneScale, double, 1)                                                                                       \
    FIELD(phoneOffsetY, double, 0)                                                                                     \
    FIELD(decor, QString, "playful")                                                                                   \
    FIELD(gradFrom, QString, "#07184a")                                                                                \
    FIELD(gradVia, QString, "#0052cc")                                                                                 \
    FIELD(gradTo, QString, "#0093fd")                                                                                  \
    FIELD(gradAngle, double, 160)                                                                                      \
    FIELD(strokeOpacity, double, 0.25)                                                                                 \
    FIELD(titleStroke, double, 0)                                                                                      \
    FIELD(titleStrokeColor, QString, "#000000")                                                                        \
    FIELD(phoneRotateX, double, 0)                                                                                     \
    FIELD(phoneRotateY, double, 0)                                                                                     \
    FIELD(phoneRotateZ, double, 0)                                                                                     \
    FIELD(phonePerspective, double, 1800)                                                                              \
    FIELD(bgPattern, QString, "none")                                                                                  \
    FIELD(bgPatternOpacity, double, 0.08)                                                                              \
    FIELD(bgPatternScale, double, 1)                                                                                   \
    FIELD(bgPatternColor, QString, "#000000")                                                                          \
    FIELD(titleLineHeight, double, 1.12)                                                                               \
    FIELD(phoneOffsetX, double, 0)                                                                                     \
    FIELD(titleOffsetX, double, 0)                                                                                     \
    FIELD(titleOffsetY, double, 0)                                                                                     \
    FIELD(titleWidth, double, 0)                                                                                       \
    FIELD(layers, JSONValue, QJsonArray())                                                                             \
    FIELD(titleFont, QString, "nunito")                                                                                \
    FIELD(titleWeight, double, 0)                                                                                      \
    FIELD(titleLetterSpacing, double, -0.03)                                                                           \
    FIELD(titleAlign, QString, "center")

/// Names one field of a style: the unit of every style edit.
enum class StyleField {
// Only the name of a row is used here. The enumerators count from 0 in the order of the table, so
// `titleSize` is 0, `titleColor` 1 and `subtitleSize` 3, and `rawValue` uses that number as an
// index into its names. An explicit value, or an enumerator added outside the table, would break
// this match. Moving a row does no harm to stored styles, because they hold names and not numbers.
#define FIELD(name, Type, fallback) name,
    DROVIK_STYLE_FIELDS(FIELD)
#undef FIELD
};

// Every field once, in the order of the table. The list is built on the first call and then
// shared, so the reference stays valid. Merging and writing styles loop over it and therefore pick
// up new rows by themselves.
const QList<StyleField>& allStyleFields();

/// The field's key in a stored style.
QString rawValue(StyleField field);
// The reverse of `rawValue`. The name must match exactly, case included: "titleSize" is found,
// while "titlesize" gives nothing.
std::optional<StyleField> styleField(const QString& rawValue);
