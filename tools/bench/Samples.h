#pragma once

#include <QByteArray>

/// The two kinds of screenshot that pages are measured with: they cost a renderer very differently.
enum class Screenshot { interface, photo };

/// A 1179 × 2556 PNG: about 120 KB for an interface, about 1.9 MB for a photograph.
QByteArray sampleScreenshot(Screenshot kind);

/// A round picture over transparency, different for each `number`.
QByteArray sampleSticker(int number);
