#pragma once

#include <QByteArray>

/// A 1179 × 2556 PNG of about 2 MB: flat areas with a photograph's noise among them, like an app's screen.
QByteArray sampleScreenshot();

/// A round picture over transparency, different for each `number`.
QByteArray sampleSticker(int number);
