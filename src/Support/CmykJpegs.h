#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

/// JPEGs of inks, as print work is saved: Qt reads their values but cannot convert them through their profile.
namespace cmykJpegs {

/// Whether the JPEG holds four channels, CMYK or YCCK. Quick: it reads no pixels.
bool isCmyk(const QByteArray& data);

/// The pixels converted through the picture's own profile to 8-bit sRGB by lcms2, upright and untagged. Nothing when
/// the picture is no sound CMYK JPEG, carries no profile of inks that converts, or does not say how its values are
/// stored. Slow: call it off the main thread.
std::optional<QImage> inSrgb(const QByteArray& data);

} // namespace cmykJpegs
