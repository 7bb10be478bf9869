#pragma once

#include <QList>
#include <QString>

/// The highlight mark-up of titles and text layers: a run of text between two asterisks takes the accent colour.
/// The page reads it with the same rules (`core/layout/text.js`), so that what is typed is what is drawn.
namespace markup {

struct Run {
    QString text;
    bool isHighlighted = false;

    bool operator==(const Run&) const = default;
};

/// Whether the asterisk at `index` can open or close a run. One that a keycap or another mark follows is part of a
/// character, such as *️⃣, and never mark-up.
bool isMarker(QStringView text, qsizetype index);

/// How many asterisks could be mark-up.
qsizetype markerCount(QStringView text);

/// From left to right, an asterisk opens a run that the next one closes. An asterisk without a partner, and both of a
/// pair with nothing between them, stay as they are.
QList<Run> runs(QStringView text);

/// Where each highlighted run opens and closes: the indexes of its two asterisks.
QList<std::pair<qsizetype, qsizetype>> pairs(QStringView text);

/// The text as the page shows it, without the asterisks that mark runs.
QString shown(QStringView text);

/// The text without any asterisk that could be mark-up, for a name in a list.
QString withoutMarkers(QStringView text);

/// Whether any run is highlighted.
bool hasHighlight(QStringView text);

} // namespace markup
