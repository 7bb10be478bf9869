#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class RenderCache;

/// What pages draw of the stored pictures: screens, backgrounds, overlays and layers. The web engine draws a picture
/// that carries another colour space than sRGB, as phones and Macs write them, several times slower, so pages draw
/// an sRGB copy of it from the render cache. The file itself stays as it came, and every route serves it unchanged.
namespace drawnPictures {

/// Makes the copy of a picture that has just been stored, so that its first page is drawn as quickly as the next.
void prepare(const RenderCache& cache, const QString& path);

/// The content to draw for a stored picture: its copy, or the file's own. A picture whose copy is not there (it came
/// before there were copies, or the cache was emptied) gets it here. Nothing when the file cannot be read.
std::optional<QByteArray> read(const RenderCache& cache, const QString& path);

/// Removes the copy of the picture at `path`, which is about to be replaced or removed. A picture of the same content
/// elsewhere makes it again when it is next drawn.
void forget(const RenderCache& cache, const QString& path);
/// The same for every picture of the stem, under any extension.
void forgetStem(const RenderCache& cache, const QString& stem);

} // namespace drawnPictures
