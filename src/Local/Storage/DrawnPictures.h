#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct LocalLibrary;

/// What pages draw of the stored pictures: screens, backgrounds, overlays and layers. The web engine draws a picture
/// that carries another colour space than sRGB, as phones and Macs write them, about three times slower, so pages draw
/// an sRGB copy of it. The file itself stays as it came, and every route serves it unchanged.
namespace drawnPictures {

/// Makes the copy of a picture that has just been stored, so that its first page is drawn as quickly as the next.
void prepare(const LocalLibrary& library, const QString& path);

/// The content to draw for a stored picture: its copy, or the file's own. A picture that came before there were
/// copies gets its copy here. Nothing when the file cannot be read.
std::optional<QByteArray> read(const LocalLibrary& library, const QString& path);

} // namespace drawnPictures
