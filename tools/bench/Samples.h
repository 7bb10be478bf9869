#pragma once

#include <QSize>
#include <QString>

/// The two kinds of screenshot that pages are measured with: they cost a renderer very differently.
enum class Screenshot { interface, photo };

/// How a screenshot names its colours: not at all, or with a Display P3 profile, as iPhones and Macs write them.
enum class Colours { untagged, displayP3 };

/// A 1179 × 2556 PNG: about 120 KB for an interface, about 1.9 MB for a photograph. The tagged one holds the same
/// pixels in the same bytes, with a profile before them.
QByteArray sampleScreenshot(Screenshot kind, Colours colours = Colours::untagged);

/// What tells a row with a tagged screenshot from its untagged one: nothing, or the words to append to its name.
QString nameOf(Colours colours);

/// A round picture over transparency of `size`, different for each `number`.
QByteArray sampleSticker(int number, QSize size = {512, 512});
